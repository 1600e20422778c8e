// The console's handle on the pages of one policy, profile, task or installation package.
#pragma once

#include "plugin/PagesProvider.h"

// Ties one page provider to the task id it was made for. Pages, console interfaces and defaults
// are all reached through provider_, while taskId_ serves only the trace texts.
class QVConfigurator final : public QZSTD::QZBaseImpl<QZPlugin::IQZConfigurator> {
public:
    QVConfigurator(int type, const std::wstring& taskId) : provider_(type, taskId), taskId_(taskId) {}

    std::size_t GetPagesCount() override;
    InterfaceRef<QZPlugin::IQZConfiguratorPage> CreatePage(HWND parent, std::size_t index) override;
    void GetPageHelpInfo(std::size_t index, const wchar_t** helpFile, int* helpId) override;
    const wchar_t* GetPageTitle(std::size_t index) override;
    const wchar_t* GetPageSubtitle(std::size_t index) override;
    HICON GetPageIcon(std::size_t index) override;
    void SetInterfaces(PluginInterfaces* interfaces) override { provider_.SetInterfaces(interfaces); }
    void OnDefaultsUsed() override;

private:
    // The body is in the .cpp file and the return type is deduced from it, so it must stay above
    // its first use there.
    template <class Work>
    auto withPage(std::size_t index, const wchar_t* action, Work work);
    void ReportPageIndexError(const wchar_t* action, const std::exception& error, std::size_t index) const;

    // Built before taskId_, which is harmless because the constructor hands it the parameter and
    // not the member.
    PagesProvider provider_;
    std::wstring taskId_;
};
