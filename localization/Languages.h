// The languages of the localisation module: the code of each, and its number and region in a LanguageContext.
#pragma once

#include <string_view>

namespace localization_manager {

struct Language {
    std::wstring_view code;
    int id;
    std::string_view region;
};

inline constexpr int EnglishId = 8;

inline constexpr Language Languages[] = {
    {L"ar", 0, ""},  {L"da", 6, ""},         {L"de", 13, ""},      {L"el", 14, ""},      {L"en", 8, ""},
    {L"es", 30, ""}, {L"es-419", 30, "419"}, {L"es-ES", 30, "ES"}, {L"es-MX", 30, "MX"}, {L"et", 9, ""},
    {L"fa", 10, ""}, {L"fi", 11, ""},        {L"fr", 12, ""},      {L"ga", 17, ""},      {L"hu", 15, ""},
    {L"id", 16, ""}, {L"it", 18, ""},        {L"ja", 19, ""},      {L"kk", 20, ""},      {L"ko", 21, ""},
    {L"lt", 22, ""}, {L"lv", 23, ""},        {L"mk", 24, ""},      {L"nb", 25, ""},      {L"nl", 7, ""},
    {L"pl", 27, ""}, {L"pt", 26, ""},        {L"pt-BR", 26, "BR"}, {L"pt-PT", 26, "PT"}, {L"ro", 29, ""},
    {L"ru", 28, ""}, {L"sl", 33, ""},        {L"sr-Cyrl", 31, ""}, {L"sr-Latn", 32, ""}, {L"sv", 34, ""},
    {L"tr", 35, ""}, {L"uk", 36, ""},        {L"vi", 37, ""},      {L"zh-Hans", 4, ""},  {L"zh-Hant", 3, ""},
};

} // namespace localization_manager
