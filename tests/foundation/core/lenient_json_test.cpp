/*
 * Feeds malformed and odd JSON text to the reader and compares what the writer makes of the
 * result, then checks number types, fatal errors and the printing of reals.
 */
#include "foundation/core/json/lenient_json.h"

#include "runtime/exception.h"

#include <gtest/gtest.h>

namespace Tumbletile::Tarvella::Core::Json
{
namespace
{

TEST(LenientJson, ReadsWhatItCanAndWritesItBackCompactly)
{
    // A repeated key keeps its first place but takes the last value, so b prints as 2 ahead of a.
    // A space after an unclosed "[1" gives null, while "[1" alone throws below.
    const std::pair<std::string, std::string> cases[] = {
        {"", "null"},
        {"[,1 2,] trailing", "[1,2]"},
        {R"({"b":1 "a":[true,null,}] "b":2})", R"({"b":2,"a":[true,null,null]})"},
        {R"("a\qb\u00E9\t\u000b\ud83d\ude00/")", R"("ab\u00e9\t\u000b\ud83d\ude00/")"},
        {"[1e5,-,1.0,-Infinity,9223372036854775807]", "[100000,0,1,-Infinity,9223372036854775807]"},
        {"[1 ", "null"},
        {"[:]", "null"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Serialize(Deserialize(text)), expected) << text;
    // 2147483647 is the largest 32-bit value; one more moves to 64 bits.
    EXPECT_TRUE(std::holds_alternative<std::int32_t>(Deserialize("2147483647")));
    EXPECT_TRUE(std::holds_alternative<std::int64_t>(Deserialize("2147483648")));

    // The 100,000 open brackets must end in an exception, not exhaust the stack.
    for (const std::string& broken :
         {std::string("[1"), std::string(R"("\u12)"), std::string(R"("\u12zz")"), std::string(100'000, '[')})
        EXPECT_THROW(Deserialize(broken), FormatException) << broken.substr(0, 10);
}

TEST(LenientJson, WritesRealsWithTheShorterOfTwoPrecisions)
{
    // 0.1 + 0.2 needs 17 digits to read back exactly, while 0.1f prints as 0.1.
    EXPECT_EQ(
        Serialize(List{0.0001, 0.00001, 1e15, 123456789012345.0, 0.1 + 0.2, 1e8f, 12345678.0f, 0.1f, std::nan("")}),
        "[0.0001,1E-05,1E+15,123456789012345,0.30000000000000004,1E+08,12345678,0.1,NaN]");
}

}
}
