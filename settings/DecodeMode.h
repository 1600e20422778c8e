// Whether encrypted connections are scanned: the "decodeMode" of the TCP interceptor's section.
#pragma once

inline constexpr const wchar_t* SslControlSettingsPath = L"settings.sslControlSettings";

inline constexpr int DecodeNever = 0;
inline constexpr int DecodeAlways = 2;
