/*
 * Computes digests and an HMAC with OpenSSL, a CRC with zlib, and converts bytes to and from
 * hexadecimal. The plain digests fetch their algorithm from the library loaded at run time and
 * share one helper that runs it. The CRC and the hexadecimal functions work without that library.
 */
#include "runtime/hash.h"

#include "runtime/exception.h"
#include "runtime/format.h"
#include "runtime/shared_library.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <zlib.h>

#include <array>
#include <charconv>

namespace Tumbletile::Hash
{

namespace
{

/// The crypto library's functions. It is loaded by the first digest rather than with the program, since the first
/// picture needs none, and loading it and setting up its thousands of references holds up every launch.
struct Crypto : LibraryFunctions
{
    using LibraryFunctions::LibraryFunctions;

    // The OpenSSL header supplies only the signature and the string supplies the name to look up,
    // so the two must agree.
    Function<decltype(EVP_Digest)> digest{this, "EVP_Digest"};
    Function<decltype(EVP_md5)> md5{this, "EVP_md5"};
    Function<decltype(EVP_sha1)> sha1{this, "EVP_sha1"};
    Function<decltype(EVP_sha256)> sha256{this, "EVP_sha256"};
    Function<decltype(HMAC)> hmac{this, "HMAC"};
};

/// Loads the library once. Throws `IOException` when it is missing.
const Crypto& TheCrypto()
{
    return FunctionsOf<Crypto>("libcrypto.so.3");
}

using Buffer = std::array<unsigned char, EVP_MAX_MD_SIZE>;

const unsigned char* Data(std::string_view bytes)
{
    // An empty view may hold a null pointer, which C functions can take as a special request:
    // crc32_z returns its starting value for one. A pointer to real text keeps empty input
    // ordinary.
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

std::string Digest(const EVP_MD* algorithm, std::string_view bytes)
{
    Buffer digest;
    unsigned size = 0;
    if (!TheCrypto().digest(Data(bytes), bytes.size(), digest.data(), &size, algorithm, nullptr))
    {
        throw NotSupportedException("The system does not offer this digest.");
    }
    // The buffer fits the largest digest, so only the first `size` bytes count: 16 for MD5, 32 for
    // SHA-256.
    return {digest.begin(), digest.begin() + size};
}

}

std::string Md5(std::string_view bytes)
{
    return Digest(TheCrypto().md5(), bytes);
}

std::string Sha1(std::string_view bytes)
{
    return Digest(TheCrypto().sha1(), bytes);
}

std::string Sha256(std::string_view bytes)
{
    return Digest(TheCrypto().sha256(), bytes);
}

std::string HmacSha1(std::string_view key, std::string_view bytes)
{
    Buffer digest;
    unsigned size = 0;
    const Crypto& crypto = TheCrypto();
    if (!crypto.hmac(crypto.sha1(), Data(key), static_cast<int>(key.size()), Data(bytes), bytes.size(), digest.data(),
                     &size))
    {
        throw NotSupportedException("The system does not offer HMAC-SHA1.");
    }
    return {digest.begin(), digest.begin() + size};
}

std::uint32_t Crc32(std::string_view bytes)
{
    return static_cast<std::uint32_t>(crc32_z(0, Data(bytes), bytes.size()));
}

std::string ToHex(std::string_view bytes)
{
    std::string text;
    // The unsigned type matters: ToText writes a plain char as the character itself, but this one
    // as a number, so 10 becomes "0a".
    for (unsigned char byte : bytes)
    {
        text += ToText(byte, "x2");
    }
    return text;
}

std::optional<std::string> FromHex(std::string_view text)
{
    std::string bytes;
    for (; text.size() >= 2; text.remove_prefix(2))
    {
        unsigned char byte = 0;
        // Parsing stops at the first character that is no digit, so "1g" ends one short and is
        // refused.
        if (std::from_chars(text.data(), text.data() + 2, byte, 16).ptr != text.data() + 2)
        {
            return std::nullopt;
        }
        bytes += static_cast<char>(byte);
    }
    // A digit left over, as in "abc", refuses the text; empty text gives empty bytes.
    return text.empty() ? std::optional(bytes) : std::nullopt;
}

}
