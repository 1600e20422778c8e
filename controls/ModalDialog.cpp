#include "controls/ModalDialog.h"

#include "resources/Ids.h"

ModalDialog::ModalDialog(int templateId, const std::wstring& scope, const std::wstring& helpTopic, HWND owner,
                         DialogButtons buttons)
    : Localized(scope, templateId, owner), buttons_(buttons)
{
    if (!helpTopic.empty())
        setHelpTopic(helpTopic);
    OnClicked({IDOK, buttons.ok}, [this] { OnOkClicked(); });
    OnClicked({buttons.cancel}, [this] { OnCancelCommand(); });
    OnMessage(WM_GETMINMAXINFO, [this](WPARAM, LPARAM lParam) {
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = initialSize_;
        return 0;
    });
}

void ModalDialog::EnableOkOnText(int editId)
{
    requiredEdit_ = editId;
    OnCommand(editId, EN_CHANGE, [this] { updateOkOnText(); });
}

void ModalDialog::OnInitDialogDone()
{
    SetIcon(IDI_PRODUCT);
    const RECT bounds = Bounds();
    initialSize_ = {Width(bounds), Height(bounds)};
    updateOkOnText();
    Localized::OnInitDialogDone();
}

void ModalDialog::OnOkClicked()
{
    // Enter can send IDOK whatever state the button is in.
    const WindowView button = Control(buttons_.ok);
    if (button.IsEnabled() && (button.GetStyle() & WS_VISIBLE))
        OnOK();
}

void ModalDialog::updateOkOnText() const
{
    if (requiredEdit_)
        enableOk(!Control(*requiredEdit_).GetText().empty());
}
