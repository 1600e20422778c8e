// The embedded control that shows and chooses a security level. It reads and writes no settings, and tells its parent
// what the user asks for.
#pragma once

#include "controls/Localized.h"
#include "controls/LockButton.h"
#include "controls/Resizable.h"
#include "pages/protection/SecurityLevel.h"

/// The user has chosen the level in lParam.
inline constexpr UINT WM_LEVEL_CHANGED = WM_APP + 0x65;
/// The user asks for the detailed settings.
inline constexpr UINT WM_LEVEL_SETTINGS = WM_APP + 0x66;

class PageSetSecurityLevel final : public Localized<ResizableDialog> {
public:
    PageSetSecurityLevel();

    SecurityLevel level() const { return level_; }
    /// Tells the parent nothing.
    void setLevel(SecurityLevel level);
    void detectLevel(ParamsManager& manager, const ParamsPtr& settings, const std::wstring& component);

    /// Everything but the padlock.
    void enableControls(bool enable);

    /// Guards all that a preset sets.
    LockButton& lock() { return lock_; }

private:
    struct LevelTexts {
        std::wstring name;
        std::wstring firstLine;
        std::wstring secondLine;
    };

    void OnInitDialog() override;
    void OnSliderMoved();
    void chooseLevel(SecurityLevel level);
    /// Empty for a stored value that is no level.
    LevelTexts getLevelTexts(SecurityLevel level);
    void updateLevelTexts();

    SecurityLevel level_ = SecurityLevel::Medium;
    bool enabled_ = true;
    LockButton lock_;
    FontHandle nameFont_;
};
