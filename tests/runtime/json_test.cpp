/*
 * Checks the JSON value type, the mapping of structs to JSON and the insertion-ordered map. Each
 * record describes itself in one Fields method, which serves reading and writing alike, so the
 * tests mostly feed text through a record and compare the values, the text written back or the
 * error message. Strict reading reports the path of the offending field, while lenient reading
 * forgives differences of form but not values that cannot be held.
 */
#include "runtime/date_time.h"
#include "runtime/decimal.h"
#include "runtime/format.h"
#include "runtime/json_record.h"
#include "runtime/ordered_map.h"

#include <gtest/gtest.h>

namespace Tumbletile
{
namespace
{

// As a plain field an enumerator is written as its number, so Coins is 0 and Lives is 1 in the
// texts below. Reordering them would change the expected texts.
enum class Prize
{
    Coins,
    Lives,
};
TUMBLETILE_ENUM_NAMES(Prize, Coins, Lives);

struct Reward
{
    Prize prize = Prize::Coins;
    int amount = 1;

    void Fields(JsonFields& field)
    {
        field("prize", prize);
        // An absent amount is an error despite the default of 1, whereas an absent prize just
        // keeps its default.
        field.Required("amount", amount);
    }
};

struct Save
{
    std::int64_t id = 0;
    float ratio = 0.1f;
    std::optional<std::string> name;
    std::vector<Reward> rewards;
    OrderedMap<int, std::shared_ptr<Reward>> byLevel;
    Prize favourite = Prize::Lives;
    DateTime at;
    Decimal price;

    void Fields(JsonFields& field)
    {
        field("id", id);
        field("ratio", ratio);
        field("name", name);
        field("rewards", rewards);
        field("byLevel", byLevel);
        // The extra argument makes this enum travel by name: the round trip below has "Coins" here
        // but the number 1 for a reward's prize.
        field("favourite", favourite, JsonEnumName<Prize>{});
        field("at", at);
        field("price", price);
    }
};

/// Read as a format whose readers tell names apart by their case.
struct CasedRewards
{
    std::vector<Reward> rewards;

    void Fields(JsonFields& field)
    {
        field.MatchNamesInTheirCase();
        field("rewards", rewards);
    }
};

// Gives the message of the failed read, or an empty string when the text is accepted, so comparing
// with an empty string tells whether there was an error at all.
std::string ErrorOf(std::string_view text, JsonMode mode)
{
    try
    {
        FromJsonText<Save>(text, mode);
        return "";
    }
    catch (const JsonException& error)
    {
        return error.Message();
    }
}

TEST(Json, KeepsOrderDigitsAndEscapes)
{
    // The number is the largest unsigned 64-bit value, and 1.50 ends in a zero; both would change
    // if numbers were held as doubles.
    const std::string text = R"({"z":18446744073709551615,"a":[1.50,true,null,{}],"s":"é\"\n\u0001"})";
    EXPECT_EQ(Json::Parse(text).ToString(), text);
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":[2],"a":[]})").ToString(JsonLayout::Pretty),
              "{\n  \"a\": [],\n  \"b\": [\n    2\n  ]\n}");
    // Equality ignores the order of members and the way a number is written.
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":2.0})"), Json::Object({{"b", 2}, {"a", 1}}));

    // A name that comes again keeps its first place, in a small object and in a large one alike.
    for (const int size : {3, 40})
    {
        std::string members;
        // With size 3 the text holds m0, m1 and m2, then m1, m2, last and m0. The three repeats
        // replace values in place and only "last" is new, which makes 4 members.
        for (int member = 0; member < size; ++member)
            members += Format(R"("m{0}":{0},)", member);
        const Json json = Json::Parse("{" + members + R"("m1":"again","m2":[],"last":0,"m0":null})");
        ASSERT_EQ(json.Size(), static_cast<std::size_t>(size + 1)) << size;
        EXPECT_EQ(json.Members().at(1).value, Json("again"));
        EXPECT_EQ(json.Members().at(2).value, Json::Array());
        EXPECT_TRUE(json.Members().at(0).value.IsNull());
        EXPECT_EQ(json.Members().back().name, "last");
        EXPECT_EQ(json.Members().at(size - 1).name, "m" + std::to_string(size - 1));
    }
}

TEST(Json, WhateverItWritesCanBeRead)
{
    // None of the three has a direct form in JSON or survives carelessly: NaN is no JSON number,
    // 1e300 exceeds a float, and the byte FF is not valid UTF-8, so it comes back as the
    // replacement character.
    const Json json = Json::Parse(Json::Array({NAN, 1e300, "a\xFF"}).ToString());
    EXPECT_TRUE(std::isnan(json.At(0).AsFloat()));
    EXPECT_EQ(json.At(1).AsDouble(), 1e300);
    EXPECT_EQ(json.At(2).AsString(), "a\uFFFD");
}

TEST(Json, RefusesMalformedAndDeepText)
{
    for (const char* text : {"", "{", "[1,]", "1 2", "1e999"})
    {
        EXPECT_FALSE(Json::TryParse(text)) << text;
    }
    // Arrays may nest 64 deep; the 65th level is refused.
    EXPECT_TRUE(Json::TryParse(std::string(64, '[') + std::string(64, ']')));
    EXPECT_FALSE(Json::TryParse(std::string(65, '[') + std::string(65, ']')));
}

TEST(JsonRecord, RoundTripsExactly)
{
    // The id is 2^53 + 1, which a double cannot hold. Level 9 stands before 2 and maps to a null
    // pointer, so order and nulls are covered too.
    const std::string text = R"({"id":9007199254740993,"ratio":2.0,"name":"","rewards":[{"prize":1,"amount":3}],)"
                             R"("byLevel":{"9":null,"2":{"prize":0,"amount":5}},"favourite":"Coins",)"
                             R"("at":"2026-03-04T10:00:00Z","price":1.50})";
    EXPECT_EQ(ToJsonText(FromJsonText<Save>(text, JsonMode::Strict)), text);
}

TEST(JsonRecord, LenientReadingKeepsDefaultsAndForgivesForm)
{
    // "ID" matches id regardless of case, the quoted 7 counts as a number, and the unknown member
    // is passed over.
    const auto save = FromJsonText<Save>(R"({"ID":"7","name":null,"rewards":null,"extra":1})");
    EXPECT_EQ(save.id, 7);
    EXPECT_EQ(save.ratio, 0.1f);
    EXPECT_FALSE(save.name);
    EXPECT_FALSE(TryFromJsonText<Save>("null"));
    // Leniency stops where digits would be lost: 1.5 is not cut to 1.
    EXPECT_FALSE(TryFromJsonText<Save>(R"({"id":1.5})"));
    // A quoted enum is a name, or a number in any form that JSON allows, comments included.
    for (const char* text : {R"({"favourite":"coins"})", R"({"favourite":" /* first */ 0"})"})
    {
        EXPECT_EQ(FromJsonText<Save>(text).favourite, Prize::Coins) << text;
    }
}

TEST(JsonRecord, NamesThatMatchOnlyInTheirCaseLeaveTheRestLenient)
{
    // Within such a record, a member in another case is absent and an enumerator in another case is unknown; quoted
    // numbers and numbers that no enumerator has are still taken.
    const auto read = FromJsonText<CasedRewards>(R"({"rewards":[{"Prize":1,"amount":"3"},{"prize":7,"amount":1}]})");
    ASSERT_EQ(read.rewards.size(), 2u);
    // "Prize" was skipped for its capital, so the default stays although the text says 1, which
    // would be Lives.
    EXPECT_EQ(read.rewards[0].prize, Prize::Coins);
    EXPECT_EQ(read.rewards[0].amount, 3);
    EXPECT_EQ(read.rewards[1].prize, Prize(7));
    EXPECT_EQ(FromJsonText<CasedRewards>(R"({"rewards":[{"prize":"Lives","amount":1}]})").rewards.at(0).prize,
              Prize::Lives);
    EXPECT_FALSE(TryFromJsonText<CasedRewards>(R"({"rewards":[{"prize":"lives","amount":1}]})"));
    // "Rewards" is not taken for the list, and in the list that is read "Amount" does not satisfy
    // the required amount.
    EXPECT_FALSE(TryFromJsonText<CasedRewards>(R"({"Rewards":[{"prize":0,"Amount":1}],"rewards":[{"Amount":1}]})"));
}

TEST(JsonRecord, ErrorsNameTheField)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"rewards":[{"amount":1},{"amount":"2"}]})", "rewards[1].amount: expected a number, found a string"},
        {R"({"rewards":[{"amount":1,"size":2}]})", "rewards[0].size: is not a known field"},
        {R"({"byLevel":{"3":{}}})", "byLevel.3.amount: is missing"},
        {R"({"rewards":[{"prize":7}]})", "rewards[0].prize: expected one of Coins, Lives, found 7"},
        {R"({"at":"soon"})", R"(at: expected a date and time, found "soon")"},
    };
    for (const auto& [text, message] : cases)
    {
        EXPECT_EQ(ErrorOf(text, JsonMode::Strict), message);
    }
    // One more than the largest 32-bit int, which lenient reading refuses as well.
    EXPECT_NE(ErrorOf(R"({"rewards":[{"amount":2147483648}]})", JsonMode::Lenient), "");
}

TEST(OrderedMap, KeepsTheOrderOfFirstAddition)
{
    OrderedMap<std::string, int> map = {{"b", 1}, {"a", 2}, {"c", 3}};
    // Assigning to a present key changes the value in place, while erasing and adding again moves
    // the key to the end.
    map["b"] = 4;
    map.erase("a");
    map.Add("a", 5);
    EXPECT_EQ(ToJsonText(map), R"({"b":4,"c":3,"a":5})");
    EXPECT_THROW(map.Add("b", 0), ArgumentException);
    EXPECT_THROW(map.at("x"), KeyNotFoundException);
}

}
}
