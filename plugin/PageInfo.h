// Describes one page to the console, and creates it.
#pragma once

#include "platform/sdk/Plugin.h"
#include "settings/ParamsManager.h"

// Lets a page be listed with its title and help before any window exists. PageInfo keeps the texts
// and the shared settings manager, and CreatePage makes a new Page on that manager with each call,
// then opens it under the parent. The manager must be set before CreatePage, which MakePageInfo
// sees to. Callers see only IPageInfo, so pages of different types fit in one list.
class IPageInfo {
public:
    virtual ~IPageInfo() = default;
    virtual const wchar_t* GetTitle() const = 0;
    virtual const wchar_t* GetSubtitle() const = 0;
    virtual int GetHelpId() const = 0;
    virtual const wchar_t* GetHelpFile() const = 0;
    /// A page whose window cannot be made is still returned, with a null window handle.
    virtual InterfaceRef<QZPlugin::IQZConfiguratorPage> CreatePage(HWND parent) const = 0;
};

struct PageDescription {
    std::wstring title;
    std::wstring subtitle;
    std::wstring helpFile;
    int helpId;
};

template <class Page>
class PageInfo final : public IPageInfo {
public:
    explicit PageInfo(PageDescription description) : description_(std::move(description)) {}

    void SetParamsManager(ParamsManagerPtr manager) { manager_ = std::move(manager); }

    // The text getters return pointers into description_, which are valid only as long as this
    // object lives.
    const wchar_t* GetTitle() const override { return description_.title.c_str(); }
    const wchar_t* GetSubtitle() const override { return description_.subtitle.c_str(); }
    int GetHelpId() const override { return description_.helpId; }
    const wchar_t* GetHelpFile() const override { return description_.helpFile.c_str(); }

    InterfaceRef<QZPlugin::IQZConfiguratorPage> CreatePage(HWND parent) const override
    {
        InterfaceRef<Page> page(new Page(manager_));
        page->open(parent);
        return page;
    }

private:
    PageDescription description_;
    ParamsManagerPtr manager_;
};

// Every instantiation has the same signature whatever the Page, so a table can hold them as plain
// function pointers.
template <class Page>
std::shared_ptr<IPageInfo> MakePageInfo(PageDescription description, const ParamsManagerPtr& manager)
{
    auto info = std::make_shared<PageInfo<Page>>(std::move(description));
    info->SetParamsManager(manager);
    return info;
}
