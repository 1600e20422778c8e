// The help file of the UI language and the context ids of its topics, read once from "helpmap.xml".
#pragma once

#include <map>
#include <string>
#include <windows.h>

class HelpMap {
public:
    /// A file that cannot be read leaves the map empty.
    HelpMap();

    static const HelpMap& instance();

    std::wstring GetHelpFile() const { return helpFile_; }

    /// A topic that the map lacks is a std::out_of_range.
    int GetHelpId(const std::wstring& topic) const;

private:
    void LoadHelpMap();

    std::map<std::wstring, int> ids_;
    std::wstring helpFile_;
};

/// False for a topic that the map lacks: nothing is opened then.
bool ShowHelpTopic(const std::wstring& topic, HWND window);
