#include "common/DataFiles.h"

#include "common/Environment.h"
#include "common/TextConversion.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <filesystem>
#include <fstream>

namespace {

template <class ParserError, class Parse>
Tree ReadDataFile(const std::wstring& name, Parse parse)
{
    const std::wstring folder = GetPluginDirectory();
    std::wifstream file(std::filesystem::path(folder + name), std::ios::binary);
    if (folder.empty() || !file)
        throw ParserError("cannot open file", WideToUtf8(name), 0);
    try {
        Tree tree;
        parse(file, tree);
        return tree;
    } catch (const ParserError& error) {
        throw ParserError(error.message(), WideToUtf8(name), error.line());
    }
}

} // namespace

Tree ReadXmlDataFile(const std::wstring& name)
{
    using namespace boost::property_tree;
    return ReadDataFile<xml_parser_error>(name, [](std::wistream& file, Tree& tree) { read_xml(file, tree); });
}

Tree ReadJsonDataFile(const std::wstring& name)
{
    using namespace boost::property_tree;
    return ReadDataFile<json_parser_error>(name, [](std::wistream& file, Tree& tree) { read_json(file, tree); });
}
