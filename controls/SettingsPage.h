// The base of every page that the console shows. A page registers its handlers in its constructor, anchors and wires
// its controls in OnInitDialog, and has a load and a save.
#pragma once

#include "controls/ConfiguratorPage.h"
#include "controls/Localized.h"
#include "controls/LockButton.h"
#include "controls/Resizable.h"
#include "controls/SettingsExchange.h"

#include <list>

class SheetPage;

class SettingsPage : public Localized<ResizableDialog>, public plugin::ConfiguratorPage {
public:
    HWND GetWindowHandle() override { return GetSafeHwnd(); }

protected:
    SettingsPage(int templateId, const std::wstring& scope, ParamsManagerPtr manager)
        : Localized(scope, templateId), ConfiguratorPage(std::move(manager))
    {
    }

    bool createWindow(HWND parent) override { return Create(parent); }

    /// In a task no setting can be mandatory.
    bool isTask() const { return getParamsManager().kind() == ParamsIOKind::Task; }
    void hideInTask(const ControlIds& ids) const;

    /// Attaches a button that reports its own use to the console.
    void wire(int id, ModifyingButton& button);
    /// Makes these check boxes and radio buttons do so.
    void wire(const ControlIds& ids);

    void reportModified() const;

    SettingsExchange loading(ParamsPtr node) const { return {{*this, false}, std::move(node)}; }
    SettingsExchange saving(ParamsPtr node) const { return {{*this, true}, std::move(node)}; }

    /// Shows the pages as a modal sheet. True when it was closed with OK.
    bool runSheet(const std::wstring& titleKey, const std::vector<SheetPage*>& pages);

    /// Takes what a dialog or sheet has edited, and reports it, if that differs from `data`.
    template <class Data>
    bool takeEdited(Data& data, Data edited)
    {
        if (edited == data)
            return false;
        data = std::move(edited);
        reportModified();
        return true;
    }

private:
    void OnFailure(const std::wstring& text) override;

    std::list<ModifyingButton> buttons_;
};
