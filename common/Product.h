// How the console knows the managed product.
#pragma once

inline constexpr const wchar_t* ProductId = L"DADARA10";
inline constexpr const wchar_t* ProductVersion = L"10.2.0.0";
