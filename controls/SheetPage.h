// The base of every tab of a sheet. It edits a copy of its opener's data, which the opener reads after OK.
#pragma once

#include "controls/Localized.h"
#include "controls/Resizable.h"
#include "platform/ui/CPropertyPage.h"

class SheetPage : public Localized<Resizable<CPropertyPage>> {
protected:
    SheetPage(int templateId, const std::wstring& scope, const std::wstring& titleKey, const std::wstring& helpTopic)
        : Localized(scope, templateId)
    {
        SetTitle(localize(titleKey));
        setHelpTopic(helpTopic);
    }

    /// For OnKillActive: shows the message unless `valid`, which it returns.
    bool require(bool valid, const std::wstring& messageKey)
    {
        if (!valid)
            showMessage(messageKey);
        return valid;
    }
};
