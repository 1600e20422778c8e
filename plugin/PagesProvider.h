// The page registry: which pages a configurator offers, and in which order.
#pragma once

#include "plugin/PageInfo.h"

class PagesProvider {
public:
    /// `type` is a QZPlugin::ConfiguratorType; any other is an error.
    PagesProvider(int type, const std::wstring& taskId);

    /// Builds the list of pages anew.
    void SetInterfaces(PluginInterfaces* provider);

    std::size_t GetCount() const { return pages_.size(); }
    /// A bad index is a std::out_of_range.
    std::shared_ptr<IPageInfo> GetPage(std::size_t index) const;
    ParamsManager& GetParamsManager() const { return *manager_; }

private:
    void BuildPages();

    std::vector<std::shared_ptr<IPageInfo>> pages_;
    int type_;
    std::wstring taskId_;
    ParamsManagerPtr manager_;
};
