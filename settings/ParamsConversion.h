// Converts between the console's values and settings trees.
//
// In policy mode every setting is an entry: a container of its mandatory flag and its value. Reading moves the flag
// into the node's attributes, and writing wraps each node again. Nothing inside an array is an entry. In plain mode
// values are written as they are.
#pragma once

#include "settings/TreeNodes.h"

#include <memory>

inline constexpr const wchar_t* EntryMandatoryName = L"QZPRSS_Mnd";
inline constexpr const wchar_t* EntryValueName = L"QZPRSS_Val";

inline constexpr bool PolicyMode = true;
inline constexpr bool PlainMode = false;

/// In plain mode the value fills the root of the new tree. In policy mode it is an entry, which becomes the child
/// `name`, and every setting inside is an entry too; any other value is refused. Null gives an empty tree.
std::shared_ptr<Tree> ParamsToTree(const QZPAR::Value* value, const std::wstring& name, bool policyMode);

/// A section as the console stores it, an entry whose value holds its settings, read in policy mode. Any other shape is
/// refused, naming the section as the console does.
std::shared_ptr<Tree> SectionToTree(const QZPAR::Params& section, const std::wstring& name);

/// The container that holds the section's settings, unless it is missing, no container or shaped like an entry.
const QZPAR::Params& SectionSettings(const QZPAR::Params& section, const std::wstring& name);

/// Whether the container's names are those of an entry, as the console lists them.
bool IsEntry(const QZPAR::Params& container);

/// A value of a task as it is: a container shaped like an entry stays a container.
std::shared_ptr<Tree> TaskValueToTree(const QZPAR::Value& value, const std::wstring& name);

/// With a `scope`, texts between dollar signs are localised in it.
InterfaceRef<QZPAR::Value> TreeToValue(const Tree& node, bool policyMode, const std::wstring& scope = {});

InterfaceRef<QZPAR::Params> MakeEntry(bool mandatory, QZPAR::Value& value, QZPAR::ValuesFactory& factory);

/// The container that a value holds. A value of another kind, or without a container, is an error.
QZPAR::Params& ContainerOf(const QZPAR::Value& value);

/// The first value of that name met in a depth-first walk of the containers; empty when there is none.
InterfaceRef<QZPAR::Value> FindValueDeep(const QZPAR::Params& params, const wchar_t* name);
