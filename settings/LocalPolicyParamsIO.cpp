/*
 * Keeps the local settings in memory as one tree per section, found by name in nodes_. init must
 * run first: it obtains local_ and fills nodes_ from it, without the loading that the base class
 * does. loadParams hands out a handle on the kept tree, so saveParams finds the edits there and
 * needs only the name. Sections are read in plain mode but saved in policy mode, as entries.
 */
#include "settings/LocalPolicyParamsIO.h"

#include "platform/sdk/WstrArrayHolder.h"
#include "settings/ParamsConversion.h"
#include "settings/StorageLayout.h"

void LocalPolicyParamsIO::init()
{
    Trace(TraceProgress, L"Initialization of LocalPolicyParams has been started");
    if (!provider_.GetInterface(TVX_INTERFACE_LOCAL_SETTINGS, local_) || !local_)
        throw std::runtime_error("Can not load TVX_INTERFACE_LOCAL_SETTINGS  interface");
    for (const std::wstring& name : PolicySectionNames)
        loadSection(name);
    loadSection(L"AVService");
    Trace(TraceProgress, L"Initialization of LocalPolicyParams has been finished successfully");
}

void LocalPolicyParamsIO::initWithDefault()
{
    Trace(TraceError, L"ERROR: Initialization with default of Local Policy Params impossible");
}

void LocalPolicyParamsIO::saveParams(const std::wstring& section)
{
    Trace(TraceProgress, L"Saving parameters of LocalPolicyParams for '%ls' section has been started", section);
    // Looked up first, so that an unknown section throws before the storage is touched.
    const Tree& node = nodeOf(section);
    const auto stored = ReadStorageSection(*local_, section);
    stored->SetValue(section.c_str(), TreeToValue(node, PolicyMode).get());
    local_->Write(ProductId, ProductVersion, section.c_str(), stored.get());
    Trace(TraceProgress, L"Saving parameters of LocalPolicyParams for '%ls' section has been finished successfully",
          section);
}

ParamsPtr LocalPolicyParamsIO::loadParams(const std::wstring& section)
{
    Trace(TraceProgress, L"Loading parameters of LocalPolicyParams for '%ls' section has been started", section);
    auto params = std::make_shared<Params>(nodeOf(section));
    Trace(TraceProgress, L"Loading parameters of LocalPolicyParams for '%ls' section has been finished successfully",
          section);
    return params;
}

void LocalPolicyParamsIO::loadSection(const std::wstring& name)
{
    const auto stored = ReadStorageSection(*local_, name);
    auto node = std::make_shared<Tree>();
    // Plain mode fills the root of a new tree, and the swap moves its contents into the appended
    // node without a copy.
    for (const wchar_t* valueName : WstrArrayHolder(*stored))
        AppendNode(*node, valueName)
            .swap(*ParamsToTree(QZPAR::GetValue(*stored, valueName).get(), valueName, PlainMode));
    // The values were appended one by one, so nothing has given the section node itself a type
    // yet.
    node->put<int>(TypeAttribute, ValueType::PARAMS_T);
    nodes_.emplace(name, node);
}

Tree& LocalPolicyParamsIO::nodeOf(const std::wstring& section) const
{
    const auto found = nodes_.find(section);
    if (found == nodes_.end())
        ThrowSectionNotFound(section);
    return *found->second;
}
