/*
 * Checks the property tree that holds settings while they are edited. ParamsToTree builds it from
 * a stored container, Params reads and changes it by path, and TreeToValue turns it back into a
 * stored value. The helpers below start and end with JSON, so a test can compare what went in with
 * what would be stored. PolicyMode expects each setting to be an entry of a value and its lock
 * flag, while PlainMode takes values as they are. The last tests cover the creation of storage
 * sections and the lookup of enum values.
 */
#include "platform/console/MemoryStorage.h"
#include "settings/EnumTable.h"
#include "settings/ParamsConversion.h"
#include "settings/ParamsHelpers.h"
#include "settings/StorageLayout.h"
#include "tests/support/Samples.h"
#include "tests/support/Surroundings.h"

#include <gmock/gmock.h>

using namespace rig;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

/// The tree of a container that is named "x".
std::shared_ptr<Tree> ToTree(const Json& container, bool policyMode)
{
    // In PolicyMode the entry becomes a child "x" of the returned tree, while in PlainMode the
    // returned tree is the container itself. That is why callers use get_child(L"x") in the first
    // case and not in the second.
    return ParamsToTree(QZPAR::GetValue(*console::ParamsFromJson({{"x", container}}), L"x").get(), L"x", policyMode);
}

Json ToJson(const Tree& node, bool policyMode, const std::wstring& scope = {})
{
    // The qualification is needed because a plain ToJson would find this function first.
    return rig::ToJson(ContainerOf(*TreeToValue(node, policyMode, scope)));
}

/// A policy's section with nothing locked.
struct Section {
    explicit Section(const Json& values) : tree(ToTree(Wrap(values), PolicyMode)), node(tree->get_child(L"x")) {}

    Params* operator->() const { return params.get(); }
    // Converts the tree anew at every call, so it shows the edits made so far. The lock flags are
    // stripped and have to be checked through params.
    Json values() const { return Unwrap(ToJson(node, PolicyMode)); }

    // These three must stay in this order, as members are initialised in the order of declaration:
    // node refers into the tree, and params is built on node.
    std::shared_ptr<Tree> tree;
    Tree& node;
    ParamsPtr params = std::make_shared<Params>(node);
};

TEST(Params, SetsAndGetsByPath)
{
    const Section section({{"long", Typed(4, 1)}, {"text", "hunter2"}, {"box", Json::object()}});
    section->setValue(L"long", 5);
    section->setValue(L"box.flag", true);
    // The second argument asks for a missing child to be created, here as an array. Without it, an
    // absent path throws, as checked below.
    section->getChild(L"box.list", true, ValueType::ARRAY_T)->appendString(L"a");
    // "long" was given an int and must keep its stored type 4, since setValue changes the content
    // and not the kind.
    EXPECT_EQ(section.values(),
              (Json{{"long", Typed(4, 5)}, {"text", "hunter2"}, {"box", {{"flag", true}, {"list", {"a"}}}}}));

    // "hunter2" is no flag, so the fallback is returned. Unlike getValue, this leaves no trace.
    EXPECT_TRUE(section->getValueOr(L"text", true));
    EXPECT_THAT(Traces(1), testing::IsEmpty());
    EXPECT_THROW(section->getValue<int>(L"absent"), boost::property_tree::ptree_bad_path);
    EXPECT_THROW(section->getValue<int>(L"text"), boost::property_tree::ptree_bad_data);
    EXPECT_THROW(section->getChild(L"absent"), boost::property_tree::ptree_bad_path);
    // One trace for each of the three failures above, in order. The second must name the setting
    // without repeating the value stored in it.
    EXPECT_THAT(Traces(1), ElementsAre("Error while getting value from params: No such node (absent)",
                                       AllOf(HasSubstr("\"text\""), Not(HasSubstr("hunter2"))),
                                       StartsWith("Error while getting child form params: ")));
}

TEST(Params, RefusesWhatCouldNotBeStored)
{
    const Section section({{"text", "a"}, {"list", Json::array()}});
    EXPECT_THAT(FailureOf([&] { section->getValue<std::wstring>(L"list"); }), HasSubstr("\"list\" to a text"));
    // "text" holds a scalar, so a child cannot be created below it even when creation is asked
    // for.
    EXPECT_THAT(FailureOf([&] { section->getChild(L"text.inner", true); }), HasSubstr("no container"));
}

TEST(Params, ReadsNumbersAsAStreamDoes)
{
    // An empty optional stands for text that is refused as a whole: 2147483648 is one more than
    // INT_MAX, and "1 2" or "1.5" leave characters over after the first number.
    const std::pair<const wchar_t*, std::optional<int>> cases[] = {
        {L" 12\n", 12}, {L"+3", 3}, {L"-2147483648", INT_MIN}, {L"2147483648", {}}, {L"1 2", {}}, {L"+-1", {}},
        {L"1.5", {}},   {L" ", {}},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(Tree(text).get_value(-99), number.value_or(-99)) << Narrow(text);
}

TEST(Params, LocksAnAncestorOnlyWhenAllItsValuesAreLocked)
{
    const Section section(Json{{"a", {{"b", {{"c", 1}, {"d", 2}}}}}});
    const auto locks = [&] {
        return std::vector{section->isOwnMandatory(), section->isMandatory(L"a"), section->isMandatory(L"a.b")};
    };
    section->setMandatory(L"a.b.c", true);
    EXPECT_THAT(locks(), ElementsAre(false, false, false));
    // With both c and d locked, "a.b" becomes locked, and so does "a", whose only child is b. The
    // section's own flag stays false although everything below it is locked, so the update stops
    // short of the root.
    section->setMandatory(L"a.b.d", true);
    EXPECT_THAT(locks(), ElementsAre(false, true, true));
    section->setMandatory(L"a.b.c", false);
    EXPECT_THAT(locks(), ElementsAre(false, false, false));

    section->setValue(L"a.b.unflagged", 1);
    // The value added above has no lock flag, so working out the ancestor's lock throws. The flag
    // of c itself was false before and is true afterwards, which shows that it is set before the
    // ancestors are looked at.
    EXPECT_THROW(section->setMandatory(L"a.b.c", true), boost::property_tree::ptree_bad_path);
    EXPECT_TRUE(section->isMandatory(L"a.b.c"));

    // A page may set a padlock before the value that it guards.
    section->setMandatory(L"a.new", true);
    section->setValue(L"a.new", 3);
    EXPECT_TRUE(section->isMandatory(L"a.new"));
    // An empty path addresses the node itself, which is how the section's own flag gets set.
    section->setMandatory(L"", true);
    EXPECT_TRUE(section->isOwnMandatory());
    EXPECT_EQ(section.values(), (Json{{"a", {{"b", {{"c", 1}, {"d", 2}, {"unflagged", 1}}}, {"new", 3}}}}));
    Tree bare;
    // A tree that was not read from an entry has no flag, and asking for it is an error, not
    // false.
    EXPECT_EQ(FailureOf([&] { Params(bare, true).isOwnMandatory(); }), "Error while getting mandatory from params");
}

TEST(Params, EditsArrays)
{
    const Section section(Json{{"list", {0, 1, 2, 3}}});
    const ParamsPtr list = section->getChild(L"list");
    // The call takes no index. From 0, 1, 2, 3 it removes the item at index 2. Of the two calls
    // further down, the first turns 0, 1, 3 into 0, 1 and the second finds nothing to remove.
    list->eraseArrayItem();
    EXPECT_EQ(section.values()["list"], (Json{0, 1, 3}));
    list->eraseArrayItem();
    list->eraseArrayItem();
    list->appendInt(9);
    EXPECT_EQ(section.values()["list"], (Json{0, 1, 9}));

    list->clearArray();
    // Nothing in this test sets a lock, yet the emptied array reports itself as locked.
    EXPECT_TRUE(list->isOwnMandatory());
    EXPECT_THAT(ElementsOf(list), testing::IsEmpty());
    EXPECT_EQ(FailureOf([&] { section->appendItem(ValueType::INT_T); }), "Key is not an array");
}

TEST(Params, ComparesAndAssignsScalarsThatBothDeclareAtAnyDepth)
{
    const Section own({{"box", {{"n", 1}}}, {"list", {1}}, {"real", Typed(8, 1)}, {"mine", "a"}});
    const Section other({{"box", {{"n", 2}}}, {"list", {2}}, {"real", Typed(8, 2)}, {"theirs", "b"}});
    EXPECT_FALSE(own->isEqual(other.params));
    // Of the values in the other section only box.n is taken over. Arrays such as "list" and
    // floats such as "real" keep their own content, "mine" has no counterpart, and "theirs" is
    // traced instead of being added.
    own->assignValues(other.params);
    // The sections still differ in "list" and "real", so isEqual passes over the same kinds of
    // value that assignValues does.
    EXPECT_TRUE(own->isEqual(other.params));
    EXPECT_EQ(own.values(), (Json{{"box", {{"n", 2}}}, {"list", {1}}, {"real", Typed(8, 1)}, {"mine", "a"}}));
    EXPECT_THAT(Traces(1), ElementsAre("Possible the value is unused: theirs"));

    // Names are stored keys. As paths, "" would be the node itself and "a.b" two levels.
    for (const std::string name : {"", ".", "a.b", "<b", "b>"}) {
        // Each name is tried on a scalar and on a container whose scalar differs, because it must
        // be taken as one key both when a value is compared and when the walk goes down a level.
        for (const auto& [mine, theirs] : {std::pair(Json(1), Json(2)), {Json{{"n", 1}}, Json{{"n", 2}}}}) {
            const Section own({{name, mine}, {"z", 0}}), other({{name, theirs}, {"z", 0}});
            EXPECT_FALSE(own->isEqual(other.params)) << name;
            own->assignValues(other.params);
            EXPECT_EQ(own.values(), (Json{{name, theirs}, {"z", 0}})) << name;
        }
    }
}

TEST(Conversion, WritesEveryKindBackAsItWas)
{
    EXPECT_EQ(ToJson(*ToTree(EveryKind(), PlainMode), PlainMode), EveryKind());
    Json entry = Wrap(EveryKind());
    // One lock is set so that the round trip also has to carry a true flag among the false ones.
    entry["QZPRSS_Val"]["float"]["QZPRSS_Mnd"] = true;
    EXPECT_EQ(ToJson(ToTree(entry, PolicyMode)->get_child(L"x"), PolicyMode), entry);
}

// The cast is unchecked, so the caller must have matched Kind to GetType first. Bytes are compared
// because == would call 0.0 and -0.0 equal, and a NaN different from itself.
template <class Kind>
std::string BytesOf(const QZPAR::Value& value)
{
    const auto content = static_cast<const Kind&>(value).GetValue();
    return std::string(reinterpret_cast<const char*>(&content), sizeof content);
}

/// The bytes of a scalar's content.
std::string BitsOf(const QZPAR::Value& value)
{
    switch (value.GetType()) {
    case ValueType::STRING_T: {
        const std::wstring_view text = QZPAR::TextOf(static_cast<const QZPAR::StringValue&>(value));
        return std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
    }
    case ValueType::INT_T:
        return BytesOf<QZPAR::IntValue>(value);
    case ValueType::FLOAT_T:
        return BytesOf<QZPAR::FloatValue>(value);
    case ValueType::DOUBLE_T:
        return BytesOf<QZPAR::DoubleValue>(value);
    default:
        // Throws so that a kind added to the tests later cannot pass without its content being
        // compared.
        throw std::logic_error("A kind that this test does not read");
    }
}

TEST(Conversion, KeepsEveryBitOfAValueAndTheSignOfANaN)
{
    using namespace QZPAR;
    const auto factory = MakeFactory();
    // Values that a detour through text easily damages: the integer limits, the smallest subnormal
    // numbers, negative zero, NaNs of either sign, and a character that takes two wchar_t on
    // Windows.
    const InterfaceRef<Value> values[] = {
        MakeValue<IntValue>(*factory, INT32_MIN),
        MakeValue<IntValue>(*factory, INT32_MAX),
        MakeValue<FloatValue>(*factory, std::numeric_limits<float>::denorm_min()),
        MakeValue<FloatValue>(*factory, -0.0f),
        MakeValue<FloatValue>(*factory, std::numeric_limits<float>::quiet_NaN()),
        MakeValue<DoubleValue>(*factory, -0.0),
        MakeValue<DoubleValue>(*factory, std::numeric_limits<double>::denorm_min()),
        MakeValue<DoubleValue>(*factory, -std::numeric_limits<double>::quiet_NaN()),
        MakeValue<StringValue>(*factory, L"\U0001D11E"),
    };
    for (const InterfaceRef<Value>& value : values) {
        const auto plain = ParamsToTree(value.get(), {}, PlainMode);
        // The same value also travels inside an unlocked policy entry, since the two modes read
        // and write it by different routes.
        const auto entry = MakeValue<ParamsValue>(*factory, MakeEntry(false, *value, *factory).get());
        const auto wrapped = ParamsToTree(entry.get(), L"v", PolicyMode);
        const InterfaceRef<Value> back[] = {
            TreeToValue(*plain, PlainMode),
            GetValue(ContainerOf(*TreeToValue(wrapped->get_child(L"v"), PolicyMode)), EntryValueName),
        };
        for (const InterfaceRef<Value>& copy : back) {
            // Adds the tree's text for the value to a failure message, as the loop alone would not
            // tell which value failed.
            SCOPED_TRACE(Narrow(plain->data()));
            EXPECT_EQ(copy->GetType(), value->GetType());
            EXPECT_EQ(BitsOf(*copy), BitsOf(*value));
        }
    }
}

TEST(Conversion, KeepsEachNameAsOneKey)
{
    // A dot separates levels in a property tree path, so looking up "a.b" as a path would make two
    // keys of one. The nested "c..d" checks this below the top level as well.
    const Json names = {{"", 1},
                        {".", 2},
                        {"a.b", {{"c..d", 3}}},
                        {"<b", 4},
                        {"b>", 5},
                        {"<xmlattr>.type", 6},
                        {"\xF0\x9D\x84\x9E", 7}};
    EXPECT_EQ(ToJson(*ToTree(names, PlainMode), PlainMode), names);
    EXPECT_EQ(ToJson(ToTree(Wrap(names), PolicyMode)->get_child(L"x"), PolicyMode), Wrap(names));

    // Those that the tree keeps for its markup would be left out of the next save.
    for (const char* markup : {"<xmlattr>", "<xmlcomment>", "<xmltext>"}) {
        const Json content = {{"box", {{markup, 1}}}};
        for (const auto& [container, mode] : {std::pair(content, PlainMode), {Wrap(content), PolicyMode}}) {
            EXPECT_EQ(FailureOf([&] { ToTree(container, mode); }),
                      "The setting \"" + std::string(markup) +
                          "\" in \"x\" cannot be read: the plug-in keeps that name for itself");
        }
    }
}

TEST(Conversion, ReadsLockValuesAndNeverWritesThem)
{
    Json entry = Wrap(5);
    entry.update({{"QZPRSS_ValLck", true},
                  {"QZPRSS_ValLckGroup", "g"},
                  {"QZPRSS_ValLckGrpId", 1},
                  {"QZPRSS_ValLckPolId", 2},
                  {"QZPRSS_ValLckPolicy", "p"}});
    const auto tree = ToTree(entry, PolicyMode);
    // The lock values are kept as attributes of the node, beside its type and not among its
    // children.
    EXPECT_EQ(tree->get<int>(L"x.<xmlattr>.QZPRSS_ValLckPolId"), 2);
    // The entry comes back as just the value and its flag, so the five lock values are dropped on
    // the way to storage.
    EXPECT_EQ(ToJson(tree->get_child(L"x"), PolicyMode), Wrap(5));
    // This lock value is expected to be text. With a number in it the whole entry is refused, and
    // the error names the field.
    entry["QZPRSS_ValLckGroup"] = 3;
    EXPECT_THAT(FailureOf([&] { ToTree(entry, PolicyMode); }), HasSubstr("QZPRSS_ValLckGroup"));
}

TEST(Conversion, ReadsOnlyEntriesAsAPolicysSettingsAndATasksContainersAsTheyAre)
{
    const Json shapedLikeAnEntry = {{"QZPRSS_Mnd", true}, {"QZPRSS_Val", 5}};
    // Seven keys are as many as an entry with its five lock values has (2 + 5), so this one can be
    // told from an entry only by the names.
    Json seven = shapedLikeAnEntry;
    seven.update({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}});
    const std::pair<const char*, Json> others[] = {
        {"Loose", 7},
        {"Half", {{"QZPRSS_Val", 5}}},
        {"Three", {{"QZPRSS_Mnd", true}, {"QZPRSS_Val", 5}, {"extra", 1}}},
        {"Pair", {1, 2}},
        {"Box", {{"AllowExit", Wrap(true)}}},
        {"Seven", seven},
    };
    for (const auto& [name, value] : others) {
        Json section = Wrap({{"kept", 1}});
        // The bad value sits beside a valid setting, and the whole section must be refused rather
        // than read without it.
        section["QZPRSS_Val"][name] = value;
        EXPECT_EQ(
            FailureOf([&] { ToTree(section, PolicyMode); }),
            "The setting \"" + std::string(name) +
                "\" in \"x\" cannot be read: a policy's setting is an entry of \"QZPRSS_Mnd\" and \"QZPRSS_Val\", "
                "with or without the five lock values");
    }
    Json flagged = Wrap({{"kept", 1}});
    // The names are right, but the flag is the number 1 instead of a boolean, which gives an error
    // of its own.
    flagged["QZPRSS_Val"]["kept"]["QZPRSS_Mnd"] = 1;
    EXPECT_EQ(FailureOf([&] { ToTree(flagged, PolicyMode); }),
              "The setting \"kept\" in \"x\" cannot be read: Value of the wrong type: QZPRSS_Mnd");
    EXPECT_THAT(FailureOf([&] { ToTree(5, PolicyMode); }), HasSubstr("a container is expected"));

    // In a task a container with the two names of an entry is ordinary data, so it must come back
    // unchanged, both on its own and inside an array.
    const Json task = {{"Box", shapedLikeAnEntry}, {"list", {shapedLikeAnEntry}}};
    const auto tree = TaskValueToTree(*QZPAR::GetValue(*console::ParamsFromJson({{"x", task}}), L"x"), L"x");
    EXPECT_EQ(ToJson(*tree, PlainMode), task);
}

TEST(Conversion, LocalisesOnlyWithAScope)
{
    const auto tree = ToTree({{"a", "$ok$"}, {"b", "$"}, {"c", "$absent$"}, {"d", "ok"}}, PlainMode);
    // With a scope, "$ok$" is looked up and becomes "OK", and an unknown key gives an empty text.
    // A lone "$" and a text without the marks stay as they are.
    EXPECT_EQ(ToJson(*tree, PlainMode, L"common"), (Json{{"a", "OK"}, {"b", "$"}, {"c", ""}, {"d", "ok"}}));
}

TEST(Conversion, RefusesBadInput)
{
    // Each row overwrites the text of one node, and writing the tree back must then fail. The
    // length 2 contradicts the array's three items, and "untyped" is a new node without a type. "
    // 1+1" has an even length, and its halves " 1" and "+1" would pass as numbers in a lenient
    // parser, so each character has to be checked as a digit.
    const std::tuple<const wchar_t*, const wchar_t*, const char*> damage[] = {
        {L"binary", L"ABC", "\"binary\" has an odd length"},   {L"binary", L"G0", "\"binary\" is not hexadecimal"},
        {L"array.<xmlattr>.len", L"2", "length of the array"}, {L"flag", L"perhaps", "\"flag\""},
        {L"float", L"one", "\"float\" is not a real number"},  {L"untyped", L"1", "\"untyped\" has no type"},
        {L"int.<xmlattr>.type", L"12", "unknown type"},        {L"int.<xmlattr>.type", L"three", "\"int\" has no type"},
        {L"binary", L"1G", "\"binary\" is not hexadecimal"},   {L"binary", L" 1+1", "\"binary\" is not hexadecimal"},
    };
    for (const auto& [path, text, error] : damage) {
        // A new tree for each row, so that the damage of one does not hide that of the next.
        const auto tree = ToTree(EveryKind(), PlainMode);
        tree->put(path, std::wstring(text));
        EXPECT_THAT(FailureOf([&] { TreeToValue(*tree, PlainMode); }), HasSubstr(error));
    }
    // A container value that was created but not given its container, which must end in an error
    // and not in an empty tree.
    InterfaceRef<QZPAR::ParamsValue> hollow;
    QZPAR::MakeFactory()->Create(hollow.put());
    EXPECT_THAT(FailureOf([&] { ParamsToTree(hollow.get(), L"x", PlainMode); }), HasSubstr("no container"));
    EXPECT_NO_THROW(ToTree({{"", 1}, {"a.", 1}, {".", 1}}, PlainMode));
}

TEST(Conversion, FindsTheFirstValueOfADepthFirstWalk)
{
    // The walk goes down into "a" before it reaches the next key, so the nested text is found and
    // not the number at the top level.
    const auto found = FindValueDeep(*console::ParamsFromJson({{"a", {{"b", "inner"}}}, {"b", 2}}), L"b");
    EXPECT_EQ(found->GetType(), ValueType::STRING_T);
}

/// A storage that cannot create a version.
struct VersionlessStorage final : console::MemoryStorage {
    using MemoryStorage::MemoryStorage;

    void Create(const wchar_t* product, const wchar_t* version, const wchar_t* section) override
    {
        // A version with an empty section asks for the version itself. Creating the product or a
        // section goes through as usual.
        if (*version && !*section)
            QZERR_throwError(QZERR::StandardModule, QZERR::Unavailable, "storage", 1);
        MemoryStorage::Create(product, version, section);
    }
};

TEST(StorageSection, IsEmptiedWhereItExistsAndLeftAloneAfterAnyOtherError)
{
    const InterfaceRef storage(new console::MemoryStorage(ProductId));
    storage->load({{"10.2.0.0", {{"S", {{"kept", 1}}}}}});
    ClearTraces();
    CreateStorageSection(*storage, L"S");
    EXPECT_EQ(rig::ToJson(*storage->contents()), (Json{{"10.2.0.0", {{"S", Wrap(Json::object())}}}}));
    // The product, the version and the section are created in turn. All three exist here, so each
    // step raises an error that is traced and passed over, and the section is then emptied.
    EXPECT_THAT(Traces(5),
                ElementsAre(HasSubstr(" 1124 caught at helpers:570"), HasSubstr(" 1124 caught at helpers:571"),
                            HasSubstr(" 1124 caught at helpers:572")));

    const InterfaceRef refusing(new VersionlessStorage(ProductId));
    ClearTraces();
    EXPECT_THAT(FailureOf([&] { CreateStorageSection(*refusing, L"S"); }), StartsWith("Resource is unavailable"));
    // Creating the product succeeds and leaves no trace. The version fails with a different error,
    // which is passed on, so no section is created and the storage stays empty.
    EXPECT_THAT(Traces(5), ElementsAre(HasSubstr(" 1195 caught at helpers:571")));
    EXPECT_EQ(rig::ToJson(*refusing->contents()), Json::object());
}

TEST(EnumTable, MapsPositionsAndValues)
{
    // The file has to be replaced before the table looks anything up. "E" is there twice, and the
    // lookups below are answered from the first list.
    const ChangedFile file("enums.jsn", R"({"Enums": {"E": [0, 5, 10, 5], "E": [1]}})");
    const EnumTable table;
    EXPECT_EQ(table.getValue(L"E", 2), 10);
    // 5 is at positions 1 and 3, and the first one counts.
    EXPECT_EQ(table.getIndex(L"E", 5), 1);
    // A value that is not in the list gives position 0, the same answer as for the value 0. The
    // caller cannot tell the two apart.
    EXPECT_EQ(table.getIndex(L"E", 7), 0);
    // The list has four items, so 4 is the first position past its end.
    EXPECT_THROW(table.getValue(L"E", 4), std::runtime_error);
    EXPECT_EQ(FailureOf([&] { table.getIndex(L"F", 0); }), "can not find enum");
}

} // namespace
