/*
 * Wraps a setting and its mandatory flag into an entry, opens a params value after checking it,
 * and searches nested containers by name.
 */
#include "settings/ParamsConversion.h"

#include "platform/sdk/WstrArrayHolder.h"

#include <stdexcept>

InterfaceRef<QZPAR::Params> MakeEntry(bool mandatory, QZPAR::Value& value, QZPAR::ValuesFactory& factory)
{
    auto entry = QZPAR::MakeParams();
    entry->SetValue(EntryMandatoryName, QZPAR::MakeValue<QZPAR::BoolValue>(factory, mandatory).get());
    entry->SetValue(EntryValueName, &value);
    return entry;
}

QZPAR::Params& ContainerOf(const QZPAR::Value& value)
{
    if (value.GetType() != ValueType::PARAMS_T)
        throw std::runtime_error("A value that must be a container is of another kind");
    // The cast is valid only because of the type check above.
    QZPAR::Params* container = static_cast<const QZPAR::ParamsValue&>(value).GetValue();
    if (!container)
        throw std::runtime_error("A params value holds no container");
    return *container;
}

InterfaceRef<QZPAR::Value> FindValueDeep(const QZPAR::Params& params, const wchar_t* name)
{
    for (const wchar_t* childName : WstrArrayHolder(params)) {
        auto child = QZPAR::GetValue(params, childName);
        // A match inside a child comes ahead of the child's later siblings: with A holding x,
        // followed by another x, the inner one is returned.
        if (std::wstring_view(childName) == name)
            return child;
        if (child->GetType() == ValueType::PARAMS_T) {
            if (auto found = FindValueDeep(ContainerOf(*child), name))
                return found;
        }
    }
    return {};
}
