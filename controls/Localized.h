// Gives a dialog its texts and its help. The keys in its template are replaced when it has initialised.
#pragma once

#include "localization/HelpMap.h"
#include "localization/LocalizationHelper.h"

template <class Dialog>
class Localized : public Dialog, public LocalizationHelper {
public:
    template <class... Arguments>
    explicit Localized(const std::wstring& scope, Arguments... arguments) : Dialog(arguments...), scope_(scope)
    {
    }

protected:
    std::wstring localize(const std::wstring& key) { return LocalizeWithFallback(scope_, key); }
    void localizeWindow() { LocalizeChildWindows(this->GetSafeHwnd(), scope_); }
    void showMessage(const std::wstring& key, UINT icon = MB_ICONEXCLAMATION)
    {
        this->AfxMessageBox(localize(key), icon);
    }

    void setHelpTopic(const std::wstring& topic)
    {
        this->OnMessage(WM_HELP, [this, topic](WPARAM, LPARAM) { return OnHelpInfo(topic); });
    }

    /// The default handling asks the parent, whose topic would replace the one just opened, so it comes only when the
    /// window's own topic could not be opened.
    LRESULT OnHelpInfo(const std::wstring& topic)
    {
        return ShowHelpTopic(topic, this->GetSafeHwnd()) ? TRUE : this->Default();
    }

    void OnInitDialogDone() override { localizeWindow(); }

private:
    std::wstring scope_;
};
