// The enumerations of "enums.jsn": for each, the stored value at every position of a control.
#pragma once

#include <map>
#include <string>
#include <vector>

class EnumTable {
public:
    EnumTable();

    /// Reads the file at the first call that succeeds.
    static const EnumTable& instance();

    int getValue(const std::wstring& name, int index) const;

    /// 0 for a value that the enumeration does not list.
    int getIndex(const std::wstring& name, int value) const;

private:
    const std::vector<int>& valuesOf(const std::wstring& name) const;

    std::map<std::wstring, std::vector<int>> enums_;
};
