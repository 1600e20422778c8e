#include "platform/console/MemoryStorage.h"
#include "platform/sdk/WstrArrayHolder.h"
#include "tests/support/Samples.h"
#include "tests/support/Surroundings.h"

#include <gmock/gmock.h>

using namespace console;
using namespace rig;
using QZPAR::Value;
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
    EXPECT_EQ(rig::ToJson(*storage->contents()), R"({"1": {"S": {"inner": {}}}})"_json);
}

TEST(ConsoleJson, KeepsEveryKindOfValue)
{
    EXPECT_EQ(rig::ToJson(*ParamsFromJson(EveryKind())), EveryKind());
}

template <class Kind>
auto ReadReal(const std::string& digits)
{
    const std::string text = R"({"a": {"$type": )" + std::to_string(Kind::type) + R"(, "$value": )" + digits + "}}";
    return QZPAR::GetValue<Kind>(*ParamsFromText(text), L"a")->GetValue();
}

TEST(ConsoleJson, ReadsANumberAsTheRealNearestToItsDigits)
{
    constexpr float largest = std::numeric_limits<float>::max();
    const std::pair<const char*, float> floats[] = {
        {"3.4028235e+38", largest}, // as the console writes the largest, although past it
        {"-3.4028234663852886e38", -largest},
        {"-0", -0.0f},
        {"1e-46", 0.0f},
        {"-1e-999999999999", -0.0f},
        {"1.4e-45", std::numeric_limits<float>::denorm_min()},
        // Read as a double first, this would be the midpoint between 1 and the next float, and round to 1.
        {"1.00000005960464477539062500000001", std::nextafter(1.0f, 2.0f)},
    };
    for (const auto& [digits, number] : floats)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(ReadReal<QZPAR::FloatValue>(digits)),
                  std::bit_cast<std::uint32_t>(number))
            << digits;
    const std::pair<const char*, std::uint64_t> doubles[] = {
        {"-0", 0x8000000000000000},
        {"9.850501549098619e+114", 0x57CFFFFFFFFFFFFF},
        {"1.7976931348623158e308", 0x7FEFFFFFFFFFFFFF},
        {"-1e-400", 0x8000000000000000},
        {"0.000000000000000000000000000000000000000000001e-300", 0},
    };
    for (const auto& [digits, bits] : doubles)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(ReadReal<QZPAR::DoubleValue>(digits)), bits) << digits;
}

/// Each with every bit of its significand set, from the smallest exponent to the largest.
template <class Real, class Bits>
std::vector<Bits> JustBelowPowersOfTwo()
{
    constexpr int significandBits = std::numeric_limits<Real>::digits - 1;
    constexpr Bits largestExponent = (Bits(1) << (8 * sizeof(Real) - 1 - significandBits)) - 2;
    std::vector<Bits> all;
    for (Bits exponent = 1; exponent <= largestExponent; ++exponent)
        all.push_back(exponent << significandBits | ((Bits(1) << significandBits) - 1));
    return all;
}

template <class Kind, class Bits>
void ExpectToKeepEveryBit(const std::vector<Bits>& numbers)
{
    using Real = decltype(std::declval<Kind&>().GetValue());
    const auto factory = QZPAR::MakeFactory();
    const auto array = QZPAR::MakeArray(*factory, numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i)
        array->SetAt(i, QZPAR::MakeValue<Kind>(*factory, std::bit_cast<Real>(numbers[i])).get());
    const auto params = QZPAR::MakeParams();
    params->AddValue(L"a", array.get());

    const auto back = QZPAR::GetValue<QZPAR::ArrayValue>(*ParamsFromText(ParamsToText(*params)), L"a");
    int changed = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        changed += std::bit_cast<Bits>(static_cast<const Kind&>(*back->PeekAt(i)).GetValue()) != numbers[i];
    EXPECT_EQ(changed, 0) << "of " << numbers.size();
}

TEST(ConsoleJson, KeepsEveryBitOfTheRealsJustBelowAPowerOfTwo)
{
    const auto doubles = JustBelowPowersOfTwo<double, std::uint64_t>();
    ASSERT_EQ(doubles.size(), 2046u);
    ExpectToKeepEveryBit<QZPAR::DoubleValue>(doubles);
    ExpectToKeepEveryBit<QZPAR::FloatValue>(JustBelowPowersOfTwo<float, std::uint32_t>());
}

TEST(ConsoleJson, WritesOnlyWhatItCanReadBack)
{
    const auto factory = QZPAR::MakeFactory();
    const InterfaceRef<Value> values[] = {
        QZPAR::MakeValue<QZPAR::DoubleValue>(*factory, std::numeric_limits<double>::infinity()),
        QZPAR::MakeValue<QZPAR::FloatValue>(*factory, -std::numeric_limits<float>::quiet_NaN()),
        QZPAR::MakeValue<QZPAR::IntValue>(*factory, 1),
    };
    const wchar_t* names[] = {L"a", L"a", L"$type"};
    for (std::size_t i = 0; i < std::size(values); ++i) {
        const auto params = QZPAR::MakeParams();
        params->AddValue(names[i], values[i].get());
        EXPECT_THAT(FailureOf([&] { ParamsToText(*params); }), HasSubstr("cannot be stored"));
    }
}

TEST(ConsoleJson, NestsAHundredContainersAndNoMore)
{
    const auto nested = [](int containers) {
        return "{\"a\":" + std::string(containers - 1, '[') + std::string(containers - 1, ']') + "}";
    };
    EXPECT_EQ(FailureOf([&] { ParamsFromText(nested(100)); }), "");
    EXPECT_THAT(FailureOf([&] { ParamsFromText(nested(101)); }), HasSubstr("nested too deeply"));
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
        {R"({"a": {"$type": 5, "$value": 1, "secret": 2}})", R"(at /a: a value with "$type" holds only it and)"},
        {R"({"a": {"$type": 8, "$value": 1e60}})", "at /a"},
        {R"({"a": {"$type": 8, "$value": -3.4028236e38}})", "at /a"}, // rounds past the largest float
        {R"({"a": {"$type": 9, "$value": 1e309}})", "at /a"},
        {R"({"a": {"$type": "secret", "$value": 1}})", "at /a/$type"},
        {R"({"a": {"b": 1, "b": 2}})", "at /a/b: the name is given twice"},
        {R"({"a": [{"$value": 1, "$value": 2}]})", "at /a/0/$value: the name is given twice"},
        {R"({"a": {"$type": 4, "$type": 5, "$value": 1}})", "at /a/$type: the name is given twice"},
        {R"({"a\u0000b": {"c": "secret"}})", R"(at /a\x00b: a text without null characters)"},
        {std::string("{\"a\": 1}\n \0{\"secret\": 2}", 24), "line 2, column 2: a null character"},
        {"{\"a\":" + std::string(5000, '[') + std::string(5000, ']') + "}", "too deeply"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT(FailureOf([&] { ParamsFromText(bad.first); }),
                    AllOf(HasSubstr(bad.second), Not(HasSubstr("secret"))));
    }
}

} // namespace
