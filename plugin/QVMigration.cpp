#include "plugin/QVMigration.h"

#include "platform/sdk/WstrArrayHolder.h"
#include "plugin/TemplateValues.h"
#include "settings/DecodeMode.h"
#include "settings/ParamsManager.h"
#include "settings/StorageLayout.h"

using QZPAR::BoolValue;
using QZPAR::IntValue;
using QZPAR::Value;

namespace {

constexpr int NoDecodeMode = -1;

std::wstring GetPolicyVersion(SettingsStorage& policy)
{
    WstrArrayHolder versions;
    policy.GetVersions(ProductId, L"", versions.put());
    if (versions.size() == 0)
        throw Error(L"Unknown policy version");
    return versions[0];
}

ValueRef GetSourcePolicySection(PluginInterfaces& provider, const std::wstring& section)
{
    const auto policy = GetTemplatePolicy(provider);
    InterfaceRef<QZPAR::Params> content;
    if (policy)
        policy->Read(ProductId, GetPolicyVersion(*policy).c_str(), section.c_str(), content.put());
    if (!content)
        throw Error(L"Can't read source policy");
    ValueRef value;
    if (!content->GetValueNoThrow(EntryValueName, value.put()))
        throw Error(L"Can't get source policy value");
    return value;
}

/// The kinds that no setting of this product has are traced and left out.
bool CanCopy(const Value& value)
{
    const Value::Types type = value.GetType();
    const bool known =
        (type >= Value::STRING_T && type <= Value::LONG_T) || type == Value::PARAMS_T || type == Value::ARRAY_T;
    if (!known)
        Trace(TraceWarning, L"Type %d doesn't implemented", value.GetType());
    return known;
}

/// The settings tree keeps its markup under a few names, so a template's setting of such a name would be taken for it.
/// It is left out wherever it stands, in an entry or inside a list's element, and the copy goes on.
bool CanKeepName(const std::wstring& name)
{
    const bool kept = IsValueKey(name);
    if (!kept)
        Trace(TraceProgress, L"The template's setting \"%ls\" is left out: the plug-in keeps that name for itself",
              name);
    return kept;
}

void CopyPolicyEntry(const Value& entry, Params& node);
void CopyParamsValues(const Value& value, Params& node);

void CopyKnownEntries(const Value& value, Params& node)
{
    const QZPAR::Params& entries = ParamsCast(value);
    for (const wchar_t* name : WstrArrayHolder(entries)) {
        if (!CanKeepName(name))
            continue;
        if (const ParamsPtr known = node.getNamedChild(name))
            CopyPolicyEntry(*GetNamedValue(entries, name), *known);
        else
            Trace(TraceProgress, L"The template's setting \"%ls\" has no default, and is left out", name);
    }
}

/// `copyContainer` copies a params value, which holds entries in a policy and plain values inside an array.
void CopyValue(const Value& value, Params& node, void (*copyContainer)(const Value&, Params&))
{
    switch (value.GetType()) {
    case Value::STRING_T:
        return node.setOwnValue<std::wstring>(QZPAR::TextOf(ValueCast<QZPAR::StringValue>(value)));
    case Value::BOOL_T:
        return node.setOwnValue(ValueCast<BoolValue>(value).GetValue());
    case Value::INT_T:
        return node.setOwnValue(ValueCast<IntValue>(value).GetValue());
    case Value::LONG_T:
        return node.setOwnValue(ValueCast<QZPAR::LongValue>(value).GetValue());
    case Value::ARRAY_T:
        node.clearArray();
        for (const ValueRef& element : GetElements(value)) {
            if (CanCopy(*element))
                CopyValue(*element, *node.appendItem(element->GetType()), CopyParamsValues);
        }
        return;
    default:
        return copyContainer(value, node);
    }
}

void CopyNamedValue(const std::wstring& name, const Value& value, Params& node)
{
    // Plain values are copied whether or not the defaults know them, so only the markup's names are left out here.
    if (CanKeepName(name) && CanCopy(value))
        CopyValue(value, *node.getNamedChild(name, true, value.GetType()), CopyParamsValues);
}

void CopyParamsValues(const Value& value, Params& node)
{
    const QZPAR::Params& values = ParamsCast(value);
    for (const wchar_t* name : WstrArrayHolder(values))
        CopyNamedValue(name, *GetNamedValue(values, name), node);
}

void CopyPolicyEntry(const Value& entry, Params& node)
{
    const bool mandatory = GetNamedBool(ParamsCast(entry), EntryMandatoryName);
    if (const ValueRef value = GetNamedValue(ParamsCast(entry), EntryValueName); CanCopy(*value))
        CopyValue(*value, node, CopyKnownEntries);
    node.setOwnMandatory(mandatory); // last, since emptying an array locks it
}

/// A section whose value is itself an entry is wrapped twice, and none of its names would be a setting: it is left as
/// the defaults have it, and the copy goes on.
bool IsWrappedTwice(const Value& settings, const std::wstring& section)
{
    const bool wrapped = settings.GetType() == Value::PARAMS_T && IsEntry(ParamsCast(settings));
    if (wrapped)
        Trace(TraceWarning,
              L"The template's section \"%ls\" is left out: its value is itself an entry, where its settings are "
              L"expected",
              ToStorageSectionName(section));
    return wrapped;
}

void MigrateSection(const Value& entry, const std::wstring& section, ParamsManager& manager)
{
    if (IsWrappedTwice(*GetNamedValue(ParamsCast(entry), EntryValueName), section))
        return;
    CopyPolicyEntry(entry, *manager.loadParams(section));
    manager.saveParams(section);
}

void MigrateExistingKeys(PluginInterfaces& provider, const std::wstring& section, ParamsManager& manager)
{
    const ValueRef settings = GetSourcePolicySection(provider, section);
    if (IsWrappedTwice(*settings, section))
        return;
    const ParamsPtr target = manager.loadParams(section);
    CopyKnownEntries(*settings, *target);
    manager.saveParams(section);
}

/// `field` gives a field's value by its name.
template <class Field>
void CopyNotificationFields(Field field, Params& node)
{
    for (const wchar_t* name : {L"CheckTray", L"CheckSound", L"CheckMail", L"CheckELog"})
        node.setValue(name, ValueCast<BoolValue>(*field(name)).GetValue());
    for (const wchar_t* name : {L"EventID", L"Severity"})
        node.setValue(name, ValueCast<IntValue>(*field(name)).GetValue());
}

void CopyNotificationNode(const Value& element, Params& node);

void CopyNotificationChildren(const Value& source, Params& children)
{
    children.clearArray();
    for (const ValueRef& element : GetElements(source))
        CopyNotificationNode(*element, *children.appendItem(Value::PARAMS_T));
}

void CopyNotificationNode(const Value& element, Params& node)
{
    const auto field = [&](const wchar_t* name) { return GetNamedValue(ParamsCast(element), name); };
    CopyNotificationFields(field, node);
    const ParamsPtr children = node.getChild(L"Childs", true, Value::ARRAY_T);
    if (const ValueRef source = field(L"Childs"); source->GetType() == Value::ARRAY_T)
        CopyNotificationChildren(*source, *children);
}

void MigrateNotificationSettings(PluginInterfaces& provider, ParamsManager& manager)
{
    const ValueRef product = GetSourcePolicySection(provider, ProductSection);
    const ParamsPtr root = manager.loadParams(ProductSection)->getChild(L"settings.NSettings", true);
    root->setOwnMandatory(GetPolicyEntryMandatory(*product, L"NSettings"));

    const ValueRef source = GetPolicyEntry(*product, L"NSettings");
    const auto field = [&](const wchar_t* name) { return GetPolicyEntryValue(*source, name); };
    CopyNotificationFields(field, *root);
    const ParamsPtr children = root->getChild(L"Childs", true, Value::ARRAY_T);
    CopyNotificationChildren(*field(L"Childs"), *children);
    children->setOwnMandatory(GetPolicyEntryMandatory(*source, L"Childs"));
    manager.saveParams(ProductSection);
}

/// The value of the entry `name` anywhere inside a component's section; empty when either is missing.
ValueRef FindComponentValue(const Value& tasks, const std::wstring& section, const wchar_t* name)
{
    ValueRef component;
    if (!ParamsCast(tasks).GetValueNoThrow(section.c_str(), component.put()) ||
        !FindValueDeep(ParamsCast(*component), name))
        return {};
    return GetPolicyEntryValue(*component, name);
}

int GetTcpInterceptorDecodeMode(const Value& tasks)
{
    const ValueRef mode = FindComponentValue(tasks, ToStorageSectionName(TcpInterceptorSection), L"decodeMode");
    return mode ? ValueCast<IntValue>(*mode).GetValue() : NoDecodeMode;
}

int GetMcTmDecodeMode(const Value& tasks)
{
    const ValueRef decode = FindComponentValue(tasks, L"mc_tm", L"DecodeSSL");
    if (!decode)
        return NoDecodeMode;
    return ValueCast<BoolValue>(*decode).GetValue() ? DecodeAlways : DecodeNever;
}

void SetSslDecodeMode(int mode, ParamsManager& manager)
{
    manager.loadParams(TcpInterceptorSection)->getChild(SslControlSettingsPath)->setValue(L"decodeMode", mode);
    manager.saveParams(TcpInterceptorSection);
}

void CopyTemplate(PluginInterfaces& provider, MigrationTarget target)
{
    // A profile overrides nothing of its policy: its defaults hold the values of a policy's with the padlocks open, and
    // only the template's own padlocks close one, wherever the copy stops.
    ParamsManager manager(target == MigrationTarget::Profile ? ParamsIOKind::GroupProfile : ParamsIOKind::GroupPolicy,
                          L"Migration");
    manager.setInterfaces(&provider);
    manager.requestDefaults();
    // Loading writes the defaults. It comes first, so that a template that cannot be read still leaves a whole policy.
    manager.loadParams(ProductSection);

    const ValueRef tasks = GetSourcePolicySection(provider, TasksPolicySection);
    const std::wstring components[] = {
        L"oas", L"httpscan", L"ids", L"Updater", L"wm", ObjectScannerSection, TrustedUrlsSection};
    for (const std::wstring& section : components)
        MigrateSection(*GetNamedValue(ParamsCast(*tasks), ToStorageSectionName(section)), section, manager);
    MigrateExistingKeys(provider, ProtectionSection, manager);
    MigrateExistingKeys(provider, ProductSection, manager);
    MigrateNotificationSettings(provider, manager);

    int mode = GetTcpInterceptorDecodeMode(*tasks);
    if (mode == NoDecodeMode)
        mode = GetMcTmDecodeMode(*tasks);
    if (mode != NoDecodeMode)
        SetSslDecodeMode(mode, manager);
}

} // namespace

InterfaceRef<SettingsStorage> GetTemplatePolicy(PluginInterfaces& provider)
{
    InterfaceRef<SettingsStorage> policy;
    if (!provider.GetInterface(TVX_INTERFACE_TEMPLATE_POLICY_SETTINGS, policy))
        throw Error(L"Can't get TVX_INTERFACE_TEMPLATE_POLICY_SETTINGS interface");
    return policy;
}

void MigratePolicy(PluginInterfaces& provider, MigrationTarget target)
{
    try {
        CopyTemplate(provider, target);
    } catch (...) {
        throw Error(QZSTD::ConsumeFailure(std::current_exception()));
    }
}
