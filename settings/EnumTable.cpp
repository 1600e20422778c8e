/*
 * Translates between a control's position and the number that is stored for it. The constructor
 * loads every list of the file into enums_, and both lookups then go through valuesOf, which
 * throws for an unknown name.
 */
#include "settings/EnumTable.h"

#include "common/DataFiles.h"

#include <algorithm>

EnumTable::EnumTable()
{
    const Tree file = ReadJsonDataFile(L"enums.jsn");
    for (const auto& [name, list] : file.get_child(L"Enums")) {
        std::vector<int> values;
        for (const auto& entry : list)
            values.push_back(entry.second.get_value<int>());
        // emplace keeps the first list if a name occurs twice in the file.
        enums_.emplace(name, std::move(values));
    }
}

const EnumTable& EnumTable::instance()
{
    static const EnumTable table;
    return table;
}

int EnumTable::getValue(const std::wstring& name, int index) const
{
    const std::vector<int>& values = valuesOf(name);
    // With the values 0 and 2, index 1 gives 2, while -1 and 2 throw.
    if (index < 0 || index >= std::ssize(values))
        throw std::runtime_error("index is outside the enum");
    return values[index];
}

int EnumTable::getIndex(const std::wstring& name, int value) const
{
    const std::vector<int>& values = valuesOf(name);
    const auto found = std::ranges::find(values, value);
    // In the list 5, 7, 9 the value 7 gives 1. An unlisted value gives 0, just as 5 does, so
    // callers cannot tell the two apart.
    return found == values.end() ? 0 : found - values.begin();
}

const std::vector<int>& EnumTable::valuesOf(const std::wstring& name) const
{
    const auto found = enums_.find(name);
    if (found == enums_.end())
        throw std::runtime_error("can not find enum");
    return found->second;
}
