#include "settings/TreeNodes.h"

#include "platform/sdk/Texts.h"

bool IsValueKey(const std::wstring& key)
{
    // The names under which the tree's XML reader keeps attributes, comments and texts.
    return key != AttributesKey && key != L"<xmlcomment>" && key != L"<xmltext>";
}

Tree* FindChild(Tree& node, const std::wstring& key)
{
    const auto found = node.find(key);
    return found == node.not_found() ? nullptr : &found->second;
}

const Tree* FindChild(const Tree& node, const std::wstring& key)
{
    return FindChild(const_cast<Tree&>(node), key);
}

std::vector<std::wstring> PathKeys(std::wstring_view path)
{
    std::vector<std::wstring> keys;
    for (std::size_t start = 0; !path.empty() && start <= path.size();) {
        const std::size_t end = std::min(path.find(L'.', start), path.size());
        keys.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return keys;
}

Tree& EnsureNode(Tree& root, std::wstring_view path)
{
    // The tree's own put_child asserts on an empty key, and a stored name can be anything.
    Tree* node = &root;
    for (const std::wstring& key : PathKeys(path)) {
        Tree* child = FindChild(*node, key);
        node = child ? child : &AppendNode(*node, key);
    }
    return *node;
}

Tree& AppendNode(Tree& parent, const std::wstring& key)
{
    return parent.push_back({key, Tree()})->second;
}

std::optional<int> FindType(const Tree& node)
{
    const auto type = node.get_optional<int>(TypeAttribute);
    return type ? std::optional(*type) : std::nullopt;
}

template <class T>
T ReadNode(const Tree& node, const std::wstring& name)
{
    // A container's own text would read as an empty one, and whatever was written there would never be stored.
    constexpr bool isText = std::is_same_v<T, std::wstring>;
    if (auto value = node.get_value_optional<T>(); value && !(isText && FindType(node) >= ValueType::PARAMS_T))
        return std::move(*value);
    const std::string setting = name.empty() ? "a value" : '"' + QZSTD::EncodeUtf8(name, 0).value_or("") + '"';
    const char* kind = isText ? "a text" : std::is_same_v<T, bool> ? "true or false" : "a whole number";
    throw boost::property_tree::ptree_bad_data("Conversion of " + setting + " to " + kind + " failed", 0);
}

template std::wstring ReadNode(const Tree&, const std::wstring&);
template bool ReadNode(const Tree&, const std::wstring&);
template int ReadNode(const Tree&, const std::wstring&);
template std::int64_t ReadNode(const Tree&, const std::wstring&);
