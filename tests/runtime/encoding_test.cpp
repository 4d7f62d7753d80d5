/*
 * Checks the byte and text encodings, hashes, compression, identifiers and version numbers against
 * fixed results or by a round trip. Damaged input is part of the contract: the Try functions
 * return nothing for it, and Gzip throws.
 */
#include "runtime/base64.h"
#include "runtime/exception.h"
#include "runtime/guid.h"
#include "runtime/gzip.h"
#include "runtime/hash.h"
#include "runtime/url.h"
#include "runtime/version.h"

#include <gtest/gtest.h>

namespace Tumbletile
{
namespace
{

TEST(Base64, RoundTripsAndRefusesDamage)
{
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xFF", "Zm9v/w=="}})
    {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // In turn: missing padding, too much padding, a letter after the padding and a character
    // outside the alphabet.
    for (const char* text : {"Zg", "Z===", "Zg=a", "Z!=="})
    {
        EXPECT_FALSE(Base64::TryDecode(text)) << text;
    }
}

TEST(Url, EscapesAllButUnreservedBytes)
{
    EXPECT_EQ(Url::Escape("a b&é~"), "a%20b%26%C3%A9~");
    // In a form a plus means a space, and a real plus arrives as %2B. Escapes that are broken or
    // cut short stay as they are.
    EXPECT_EQ(Url::UnescapeForm("a+%2B%c3%a9%zz%4"), "a +é%zz%4");
}

TEST(Hash, MatchesPublishedValues)
{
    EXPECT_EQ(Hash::ToHex(Hash::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Hash::ToHex(Hash::Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Hash::ToHex(Hash::Sha256({})), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Hash::ToHex(Hash::HmacSha1("Jefe", "what do ya want for nothing?")),
              "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    EXPECT_EQ(Hash::Crc32("123456789"), 0xCBF43926);
}

TEST(Gzip, RefusesDamagedAndOversizedData)
{
    const std::string bytes(100'000, 'x');
    const std::string packed = Gzip::Compress(bytes);
    // The limit is inclusive: 100000 bytes pass with a limit of 100000 and throw with one less.
    EXPECT_EQ(Gzip::Decompress(packed, bytes.size()), bytes);
    EXPECT_THROW(Gzip::Decompress(packed, bytes.size() - 1), InvalidDataException);
    EXPECT_THROW(Gzip::Decompress(packed.substr(0, packed.size() - 1)), InvalidDataException);
    EXPECT_THROW(Gzip::Decompress("plain text"), InvalidDataException);
}

TEST(Guid, RoundTripsInBothForms)
{
    const Guid guid = Guid::NewGuid();
    // Index 14 is the first digit of the third group, after 8 + 1 + 4 + 1 characters, and holds
    // the version of a random Guid.
    EXPECT_EQ(guid.ToString()[14], '4');
    EXPECT_EQ(Guid::TryParse(guid.ToString()), guid);
    EXPECT_EQ(Guid::TryParse(guid.ToString("N")), guid);
    EXPECT_FALSE(Guid::TryParse("-" + guid.ToString("N")));
}

TEST(Version, ComparesByNumber)
{
    EXPECT_LT(Version::Parse("1.9"), Version::Parse("1.10"));
    // A missing part ranks below a zero, so 1.2 and 1.2.0 differ. One part is too few and five are
    // too many.
    EXPECT_LT(Version::Parse("1.2"), Version::Parse("1.2.0"));
    EXPECT_EQ(Version::Parse("1.2.0").ToString(), "1.2.0");
    for (const char* text : {"1", "1.", "1.-1", "1.2.3.4.5"})
    {
        EXPECT_FALSE(Version::TryParse(text)) << text;
    }
}

}
}
