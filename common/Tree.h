// The wide property tree. Include this, and not the library's header: it also says how the tree reads and writes whole
// numbers and flags. The library's own way builds a stream for each, which is most of the time that a long list takes.
#pragma once

#include <boost/property_tree/ptree.hpp>
#include <charconv>

using Tree = boost::property_tree::wptree;

/// Takes the texts that a stream takes: blanks around the value, and a plus sign, are allowed.
template <std::integral T>
struct IntegralTranslator {
    using internal_type = std::wstring;
    using external_type = T;

    boost::optional<T> get_value(std::wstring_view text) const
    {
        constexpr const wchar_t* blanks = L" \t\n\v\f\r";
        text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
        text = text.substr(0, text.find_last_not_of(blanks) + 1);
        if constexpr (std::is_same_v<T, bool>) {
            const bool value = text == L"true" || text == L"1";
            return {value || text == L"false" || text == L"0", value};
        } else {
            if (text.starts_with(L'+') && !text.starts_with(L"+-"))
                text.remove_prefix(1);
            if (text.find_first_not_of(L"-0123456789") != text.npos)
                return {false, 0};
            const std::string digits(text.begin(), text.end());
            const char* const end = digits.data() + digits.size();
            T value = 0;
            const bool read = std::from_chars(digits.data(), end, value) == std::from_chars_result{end, std::errc()};
            return {read, value};
        }
    }

    boost::optional<std::wstring> put_value(T value) const
    {
        if constexpr (std::is_same_v<T, bool>) {
            return std::wstring(value ? L"true" : L"false");
        } else {
            const std::string digits = std::to_string(value);
            return std::wstring(digits.begin(), digits.end());
        }
    }
};

namespace boost::property_tree {

template <>
struct translator_between<std::wstring, bool> {
    using type = IntegralTranslator<bool>;
};

template <>
struct translator_between<std::wstring, int> {
    using type = IntegralTranslator<int>;
};

template <>
struct translator_between<std::wstring, std::int64_t> {
    using type = IntegralTranslator<std::int64_t>;
};

} // namespace boost::property_tree
