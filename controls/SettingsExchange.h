// Binds a page's controls to settings. One line serves the load and the save alike.
#pragma once

#include "controls/LockButton.h"
#include "platform/ui/DataExchange.h"
#include "settings/Params.h"

class SettingsExchange {
public:
    SettingsExchange(CDataExchange controls, ParamsPtr node) : controls_(controls), node_(std::move(node)) {}

    bool saving() const { return controls_.saving; }
    const ParamsPtr& node() const { return node_; }

    /// The same exchange with a node below, which must exist.
    SettingsExchange at(const std::wstring& path) const { return {controls_, node_->getChild(path)}; }

    void check(int id, const std::wstring& key) const;
    /// A check box with a padlock of its own.
    void check(int id, const std::wstring& key, LockButton& button) const;
    void text(int id, const std::wstring& key) const;

    /// Radio buttons for an integer. A stored one that no button stands for is kept until the user chooses.
    void choice(const Choices& choices, const std::wstring& key) const;

    /// An edit that shows an integer. Text that does not begin with a number is saved as 0.
    void number(int id, const std::wstring& key) const;

    /// The padlock shows the flag of the first key, and writes its state to all of them.
    void lock(LockButton& button, const std::vector<std::wstring>& keys) const;

private:
    CDataExchange controls_;
    ParamsPtr node_;
};

/// The number that a text begins with, after any blanks; 0 for none, and the nearest int for one too large.
int LeadingInt(const std::wstring& text);
