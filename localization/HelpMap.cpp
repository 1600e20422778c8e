#include "localization/HelpMap.h"

#include "common/DataFiles.h"
#include "common/Environment.h"
#include "common/Trace.h"
#include "platform/ui/HtmlHelp.h"

HelpMap::HelpMap()
{
    try {
        LoadHelpMap();
    } catch (const std::exception& error) {
        ids_.clear();
        Trace(TraceError, L"Error while loading help map: %ls", ErrorText(error));
    }
}

const HelpMap& HelpMap::instance()
{
    static const HelpMap map;
    return map;
}

int HelpMap::GetHelpId(const std::wstring& topic) const
{
    const auto found = ids_.find(topic);
    if (found == ids_.end())
        throw std::out_of_range("invalid map<K, T> key");
    return found->second;
}

void HelpMap::LoadHelpMap()
{
    const Tree map = ReadXmlDataPart(L"helpmap.xml", L"HelpMap");
    helpFile_ =
        GetPluginDirectory() + L"loc\\" + GetUiLanguage() + L"\\help\\" + map.get<std::wstring>(L"help_file_name");
    for (const auto& [topic, id] : map.get_child(L"help_ids"))
        ids_.emplace(topic, id.get_value<int>());
}

bool ShowHelpTopic(const std::wstring& topic, HWND window)
{
    try {
        const HelpMap& map = HelpMap::instance();
        const int id = map.GetHelpId(topic);
        Trace(TraceProgress, L"Opening help topic '%ls'", topic);
        ShowHtmlHelp(window, map.GetHelpFile(), id);
        return true;
    } catch (const std::exception& error) {
        Trace(TraceWarning, L"No help for topic '%ls': %ls", topic, ErrorText(error));
        return false;
    }
}
