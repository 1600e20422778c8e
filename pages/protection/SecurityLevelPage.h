// The base of the pages that embed the security-level control: file protection, web protection and the scan task.
#pragma once

#include "controls/SettingsPage.h"
#include "pages/protection/PageSetSecurityLevel.h"

class SecurityLevelPage : public SettingsPage {
protected:
    /// `component` names the presets.
    SecurityLevelPage(int templateId, const std::wstring& scope, ParamsManagerPtr manager,
                      const std::wstring& component);

    /// Shows the detailed settings.
    virtual void OnLevelSettings() = 0;
    /// Replaces the page's data by that of a level's settings.
    virtual void applyLevelPreset(const ParamsPtr& preset) = 0;

    /// For OnInitDialog, after the page's anchors.
    void embedLevelControl();

    // `node` holds "level" and "settings".
    void loadLevel(const ParamsPtr& node);
    void saveLevel(const ParamsPtr& node) const;

    /// Takes what the detailed settings have changed, if anything. The level is then a custom one.
    template <class Data>
    void takeCustomized(Data& data, Data edited)
    {
        if (takeEdited(data, std::move(edited)))
            level_.setLevel(SecurityLevel::Custom);
    }

    /// A policy shows padlocks. Anywhere else they are hidden, and what a policy has locked cannot be edited.
    void updateLockButtons(const std::vector<LockButton*>& locks);

    PageSetSecurityLevel level_;

private:
    void OnLevelChanged(SecurityLevel level);

    std::wstring component_;
};
