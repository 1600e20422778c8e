#include "pages/protection/SecurityLevelPage.h"

#include "resources/dialogs/Scanning.h"

SecurityLevelPage::SecurityLevelPage(int templateId, const std::wstring& scope, ParamsManagerPtr manager,
                                     const std::wstring& component)
    : SettingsPage(templateId, scope, manager), component_(component)
{
    OnMessage(WM_LEVEL_SETTINGS, [this](WPARAM, LPARAM) {
        OnLevelSettings();
        return 0;
    });
    OnMessage(WM_LEVEL_CHANGED, [this](WPARAM, LPARAM level) {
        OnLevelChanged(static_cast<SecurityLevel>(level));
        return 0;
    });
}

void SecurityLevelPage::embedLevelControl()
{
    anchor({{AnchorTopWide, {IDC_LEVEL_PLACE}}});
    embed(level_, IDC_LEVEL_PLACE);
    level_.lock().SetOwner(getParentWindow());
    level_.lock().Show(!isTask());
}

void SecurityLevelPage::loadLevel(const ParamsPtr& node)
{
    // The stored level is the one that stays. Detecting it first shows at once whether the presets can be read.
    level_.detectLevel(getParamsManager(), node->getChild(L"settings"), component_);
    level_.setLevel(static_cast<SecurityLevel>(node->getValue<int>(L"level")));
}

void SecurityLevelPage::saveLevel(const ParamsPtr& node) const
{
    node->setValue(L"level", static_cast<int>(level_.level()));
}

void SecurityLevelPage::updateLockButtons(const std::vector<LockButton*>& locks)
{
    const ParamsIOKind kind = getParamsManager().kind();
    const bool isGroup = kind == ParamsIOKind::GroupPolicy || kind == ParamsIOKind::GroupProfile;
    for (LockButton* lock : locks) {
        lock->Show(isGroup);
        lock->EnableWithDependents(isGroup || !lock->IsLocked());
    }
}

void SecurityLevelPage::OnLevelChanged(SecurityLevel level)
{
    try {
        applyLevelPreset(LoadLevelPreset(getParamsManager(), component_, level));
    } catch (...) {
        level_.setLevel(SecurityLevel::Custom); // the data is not that of the level shown
        throw;
    }
    reportModified();
}
