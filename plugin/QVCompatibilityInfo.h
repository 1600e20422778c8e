// Tells the console which earlier settings a new policy can be made from.
#pragma once

#include "common/Product.h"
#include "platform/sdk/Plugin.h"

#include <unordered_set>

class QVCompatibilityInfo final : public QZSTD::QZBaseImpl<QZPlugin::ICompatibilityInfo> {
public:
    bool QueryInterface(const char*, void**) override { return false; }

    bool IsCompatible(int kind, const wchar_t* productId, const wchar_t* version, void*) override
    {
        static const std::unordered_set<std::wstring> CompatibleVersions = {L"10.0.0.0", L"10.1.0.0"};
        return kind == QZPlugin::PolicySettings && productId && std::wstring_view(productId) == ProductId && version &&
               CompatibleVersions.contains(version);
    }
};
