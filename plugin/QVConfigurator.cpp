/*
 * Answers the console's questions about pages, which it names by index. The calls that take an
 * index go through withPage, which looks the page up in the provider and runs a small callable on
 * it. The page count and the request for defaults go to the provider directly.
 */
#include "plugin/QVConfigurator.h"

#include "common/Trace.h"

#include <stdexcept>

template <class Work>
auto QVConfigurator::withPage(std::size_t index, const wchar_t* action, Work work)
{
    try {
        // The callable runs inside the try as well, so a std::out_of_range thrown by the page's
        // own code is also reported as a bad index.
        return work(*provider_.GetPage(index));
    } catch (const std::out_of_range& error) {
        ReportPageIndexError(action, error, index);
        // The trace does not replace the failure: the caller still gets the exception. Exceptions
        // of other types pass through untraced.
        throw;
    }
}

std::size_t QVConfigurator::GetPagesCount()
{
    Trace(TraceProgress, L"Getting pages count = '%zu' for taskId = '%ls'", provider_.GetCount(), taskId_);
    return provider_.GetCount();
}

InterfaceRef<QZPlugin::IQZConfiguratorPage> QVConfigurator::CreatePage(HWND parent, std::size_t index)
{
    return withPage(index, L"creating page", [&](IPageInfo& page) { return page.CreatePage(parent); });
}

void QVConfigurator::GetPageHelpInfo(std::size_t index, const wchar_t** helpFile, int* helpId)
{
    // Both outputs are written only after the page is found, so a failed lookup leaves them
    // untouched. Neither pointer may be null.
    withPage(index, L"getting page help info", [&](IPageInfo& page) {
        *helpFile = page.GetHelpFile();
        *helpId = page.GetHelpId();
    });
}

const wchar_t* QVConfigurator::GetPageTitle(std::size_t index)
{
    return withPage(index, L"getting page title", [](IPageInfo& page) { return page.GetTitle(); });
}

const wchar_t* QVConfigurator::GetPageSubtitle(std::size_t index)
{
    return withPage(index, L"getting page subtitle", [](IPageInfo& page) { return page.GetSubtitle(); });
}

HICON QVConfigurator::GetPageIcon(std::size_t index)
{
    // The page is looked up although it is not asked for an icon: a good index gives a null icon,
    // while a bad one still fails as in the other calls.
    return withPage(index, L"getting page icone", [](IPageInfo&) { return HICON(); });
}

void QVConfigurator::OnDefaultsUsed()
{
    Trace(TraceProgress, L"Default parameters for PagesProvider with taskId = '%ls' has been used", taskId_);
    provider_.GetParamsManager().requestDefaults();
}

void QVConfigurator::ReportPageIndexError(const wchar_t* action, const std::exception& error, std::size_t index) const
{
    Trace(TraceError,
          L"Error while %ls for taskId = '%ls': %ls. Index is out of range, nIndex = %zu but pages count = %zu.",
          action, taskId_, ErrorText(error), index, provider_.GetCount());
}
