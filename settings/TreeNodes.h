// How a settings tree encodes its nodes: the value is the node's text, and the child "<xmlattr>" holds its type, its
// mandatory flag and, for an array, its length.
#pragma once

#include "common/Tree.h"
#include "platform/sdk/Values.h"

#include <optional>
#include <string>
#include <vector>

using ValueType = QZPAR::Value::Types;

inline const std::wstring AttributesKey = L"<xmlattr>";
inline const std::wstring TypeAttribute = L"<xmlattr>.type";
inline const std::wstring MandatoryAttribute = L"<xmlattr>.mandatory";
inline const std::wstring LengthAttribute = L"<xmlattr>.len";

/// Whether a child with this key is a setting, and not the markup that the tree keeps beside settings: "<xmlattr>",
/// or the comments and texts of a file read as XML. Any other key can be a stored name, whatever it holds.
bool IsValueKey(const std::wstring& key);

/// The first child with this key; null when there is none. A stored name is a key, never a path: it may hold a dot,
/// or be empty.
Tree* FindChild(Tree& node, const std::wstring& key);
const Tree* FindChild(const Tree& node, const std::wstring& key);

/// The keys of a dotted path. The empty path has none: it is the node itself. Any other path has one more key than it
/// has dots, so "a." is "a" and then "".
std::vector<std::wstring> PathKeys(std::wstring_view path);

/// The node at a dotted path, created with whatever is missing on the way.
Tree& EnsureNode(Tree& root, std::wstring_view path);

/// A new last child, whatever its key holds.
Tree& AppendNode(Tree& parent, const std::wstring& key);

/// Nothing when the node has no type, or one that is no number.
std::optional<int> FindType(const Tree& node);

/// A node's text as a `T`. The tree's bad-data error names the setting, but not its text, which may be a secret.
template <class T>
T ReadNode(const Tree& node, const std::wstring& name);
