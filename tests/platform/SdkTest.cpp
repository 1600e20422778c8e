#include "platform/console/MemoryStorage.h"
#include "platform/sdk/WstrArrayHolder.h"
#include "tests/support/Samples.h"
#include "tests/support/Surroundings.h"

#include <gmock/gmock.h>

using namespace console;
using namespace rig;
using testing::HasSubstr;

namespace {

int CodeOf(const std::function<void()>& work)
{
    try {
        work();
        return 0;
    } catch (QZERR::Error* error) {
        return InterfaceRef(error)->GetId();
    }
}

TEST(Sdk, IsStrictAndCountsItsObjects)
{
    const long before = QZSTD_CountLiveObjects();
    const auto params = ParamsFromJson({{"b", 1}, {"B", Json::array({1})}});
    EXPECT_EQ(QZSTD_CountLiveObjects(), before + 4);

    const auto array = QZPAR::GetValue<QZPAR::ArrayValue>(*params, L"B");
    EXPECT_EQ(CodeOf([&] { QZPAR::GetValue(*params, L"c"); }), QZERR::NotFound);
    EXPECT_EQ(CodeOf([&] { QZPAR::GetValue<QZPAR::BoolValue>(*params, L"b"); }), QZERR::WrongType);
    EXPECT_EQ(CodeOf([&] { params->AddValue(L"b", array.get()); }), QZERR::AlreadyExists);
    EXPECT_EQ(CodeOf([&] { array->PeekAt(1); }), QZERR::BadIndex);

    const WstrArrayHolder names(*params);
    EXPECT_STREQ(names[0], L"B");
    EXPECT_EQ(CodeOf([&] { names[2]; }), 1188);
}

TEST(ConsoleStorage, CreatesLevelByLevelAndChangesOnlyByWrites)
{
    const InterfaceRef storage(new MemoryStorage(L"P"));
    EXPECT_EQ(CodeOf([&] { storage->Create(L"P", L"1", L"S"); }), QZERR::NotFound);
    for (const auto& level : {std::pair(L"", L""), {L"1", L""}, {L"1", L"S"}}) {
        EXPECT_EQ(CodeOf([&] { storage->Create(L"P", level.first, level.second); }), 0);
        EXPECT_EQ(CodeOf([&] { storage->Create(L"P", level.first, level.second); }), 1124);
    }

    const auto given = ParamsFromJson({{"inner", Json::object()}});
    storage->Write(L"P", L"1", L"S", given.get());
    InterfaceRef<QZPAR::Params> taken;
    storage->Read(L"P", L"1", L"S", taken.put());
    const auto flag = QZPAR::MakeValue<QZPAR::BoolValue>(*QZPAR::MakeFactory(), true);
    for (const auto& copy : {given, taken})
        QZPAR::GetValue<QZPAR::ParamsValue>(*copy, L"inner")->GetValue()->AddValue(L"x", flag.get());
    EXPECT_EQ(storage->toJson(), R"({"1": {"S": {"inner": {}}}})"_json);
}

TEST(ConsoleJson, KeepsEveryKindOfValue)
{
    EXPECT_EQ(ParseJson(FormatJson(ParamsToJson(*ParamsFromJson(EveryKind())))), EveryKind());
}

TEST(ConsoleJson, NamesThePlaceOfAnErrorButNoValue)
{
    const std::pair<std::string, const char*> cases[] = {
        {R"({"a": {"b": "secret)", "line 1, column 20"},
        {R"(["secret"])", "at the top"},
        {R"({"a": [0, null]})", "at /a/1"},
        {R"({"a": 2147483648})", "at /a"},
        {R"({"a": 1.5})", "at /a"},
        {R"({"a": "secret\u0000"})", "at /a"},
        {R"({"a": {"$type": 3, "$value": 1}})", "at /a"},
        {R"({"a": {"$type": 4}})", "at /a"},
        {R"({"a": {"$type": 7, "$value": "ABC"}})", "at /a"},
        {R"({"a": {"$type": 8, "$value": 1e60}})", "at /a"},
        {R"({"a": {"$type": 8, "$value": -3.4028235e38}})", "at /a"}, // past the largest float, but rounds to it
        {"{\"a\":" + std::string(5000, '[') + std::string(5000, ']') + "}", "too deeply"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT(FailureOf([&] { ParamsFromJson(ParseJson(bad.first)); }),
                    AllOf(HasSubstr(bad.second), Not(HasSubstr("secret"))));
    }
}

} // namespace
