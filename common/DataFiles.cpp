#include "common/DataFiles.h"

#include "common/Environment.h"
#include "common/TextConversion.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <filesystem>
#include <fstream>

using namespace boost::property_tree;

namespace {

template <class ParserError>
std::wstring ReadText(const std::wstring& name)
{
    const std::wstring folder = GetPluginDirectory();
    std::ifstream file(std::filesystem::path(folder + name), std::ios::binary);
    if (folder.empty() || !file)
        throw ParserError("cannot open file", WideToUtf8(name), 0);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    try {
        return Utf8ToWide(bytes.str());
    } catch (const std::range_error& error) {
        throw ParserError(error.what(), WideToUtf8(name), 0);
    }
}

/// The top-level elements that are named `part`; all of them for null.
Tree ReadXml(const std::wstring& name, const wchar_t* part)
{
    namespace xml = detail::rapidxml;
    const std::wstring original = ReadText<xml_parser_error>(name);
    std::wstring text = original; // parsed in place
    xml::xml_document<wchar_t> document;
    try {
        document.parse<xml::parse_comment_nodes | xml::parse_validate_closing_tags>(text.data());
    } catch (const xml::parse_error& error) {
        const auto place = original.begin() + (error.where<wchar_t>() - text.data());
        throw xml_parser_error(error.what(), WideToUtf8(name), 1 + std::count(original.begin(), place, L'\n'));
    }
    Tree tree;
    for (auto* element = document.first_node(part); element; element = element->next_sibling(part))
        xml_parser::read_xml_node(element, tree, 0);
    return tree;
}

} // namespace

Tree ReadXmlDataFile(const std::wstring& name)
{
    return ReadXml(name, nullptr);
}

Tree ReadXmlDataPart(const std::wstring& name, const std::wstring& part)
{
    Tree tree;
    tree.swap(ReadXml(name, part.c_str()).get_child(part));
    return tree;
}

Tree ReadJsonDataFile(const std::wstring& name)
{
    std::wistringstream text(ReadText<json_parser_error>(name));
    try {
        Tree tree;
        read_json(text, tree);
        return tree;
    } catch (const json_parser_error& error) {
        throw json_parser_error(error.message(), WideToUtf8(name), error.line());
    }
}
