#include "controls/SettingsPage.h"

#include "common/Trace.h"
#include "controls/PageModified.h"
#include "controls/ResizablePropertySheet.h"
#include "controls/SheetPage.h"

void SettingsPage::hideInTask(const ControlIds& ids) const
{
    if (isTask())
        ShowControls(ids, false);
}

void SettingsPage::wire(int id, ModifyingButton& button)
{
    button.SubclassWindow(Control(id).GetSafeHwnd());
    button.SetOwner(getParentWindow());
}

void SettingsPage::wire(const ControlIds& ids)
{
    for (const int id : ids)
        wire(id, buttons_.emplace_back());
}

void SettingsPage::reportModified() const
{
    SendPageModified(getParentWindow());
}

bool SettingsPage::runSheet(const std::wstring& titleKey, const std::vector<SheetPage*>& pages)
{
    ResizablePropertySheet sheet(localize(titleKey), GetSafeHwnd());
    for (SheetPage* page : pages)
        sheet.AddPage(*page);
    return sheet.DoModal() == IDOK;
}

void SettingsPage::OnFailure(const std::wstring& text)
{
    Trace(TraceError, L"Error while handling a message of a page: %ls", text);
    AfxMessageBox(text, MB_ICONERROR);
}
