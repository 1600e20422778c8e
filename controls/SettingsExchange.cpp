#include "controls/SettingsExchange.h"

#include <algorithm>
#include <climits>
#include <cwchar>

int LeadingInt(const std::wstring& text)
{
    return std::clamp<long long>(std::wcstoll(text.c_str(), nullptr, 10), INT_MIN, INT_MAX);
}

void SettingsExchange::check(int id, const std::wstring& key) const
{
    if (saving())
        node_->setValue(key, controls_.dialog.IsChecked(id));
    else
        controls_.dialog.SetChecked(id, node_->getValue<bool>(key));
}

void SettingsExchange::check(int id, const std::wstring& key, LockButton& button) const
{
    check(id, key);
    lock(button, {key});
}

void SettingsExchange::text(int id, const std::wstring& key) const
{
    if (saving())
        node_->setValue(key, controls_.dialog.Control(id).GetText());
    else
        controls_.dialog.Control(id).SetText(node_->getValue<std::wstring>(key));
}

void SettingsExchange::choice(const Choices& choices, const std::wstring& key) const
{
    int value = node_->getValue<int>(key);
    DDX_Choice(controls_, choices, value);
    if (saving())
        node_->setValue(key, value);
}

void SettingsExchange::number(int id, const std::wstring& key) const
{
    if (saving())
        node_->setValue(key, LeadingInt(controls_.dialog.Control(id).GetText()));
    else
        text(id, key);
}

void SettingsExchange::lock(LockButton& button, const std::vector<std::wstring>& keys) const
{
    if (!saving())
        return button.SetLocked(node_->isMandatory(keys.front()));
    for (const std::wstring& key : keys)
        node_->setMandatory(key, button.IsLocked());
}
