/*
 * Splits the remote value into its hash and its list of levels, and keeps the levels packed until
 * one is asked for. The first comma is the border, so the hash cannot contain one, while the list
 * may. `Serialize` puts the same form together again, outer quotes and escapes included.
 */
#include "tile_match/level_data/remote/rc_progression.h"

#include "foundation/logging/debug.h"
#include "runtime/json_record.h"
#include "runtime/strings.h"
#include "tile_match/level_data/remote/rc_level_compression_decompression.h"

namespace Tumbletile
{

namespace
{

constexpr std::string_view Quote = "\"";
constexpr std::string_view EscapedQuote = "\\\"";

/// Nothing for a JSON null.
std::optional<std::vector<RcLevel>> ParseEntries(const std::string& text)
{
    return FromJsonText<std::optional<std::vector<RcLevel>>>(text);
}

}

void RcProgression::Deserialize(std::string_view stringValue)
{
    _hash = GetHashFromStringValue(stringValue);
    // Stands outside the try block, so a value without a list throws to the caller, while a list
    // with broken JSON is only logged.
    const std::string entries = GetLevelsFromStringValue(stringValue);
    try
    {
        // A JSON null is no error and leaves `_levels` as it was.
        if (auto levels = ParseEntries(entries))
            _levels = std::move(*levels);
    }
    catch (const Exception& error)
    {
        ClearLevelsAndHash();
        Debug::LogError(error.Message());
    }
}

std::string RcProgression::Serialize() const
{
    return Format("\"{0},{1}\"", _hash, Strings::Replace(ToJsonText(_levels), Quote, EscapedQuote));
}

void RcProgression::ClearLevelsAndHash()
{
    _hash.clear();
    _levels.clear();
}

std::shared_ptr<LevelData> RcProgression::GetLevel(int levelNumber) const
{
    // When two entries have the same number, the first one wins.
    const auto entry = std::ranges::find(_levels, levelNumber, &RcLevel::i);
    return entry == _levels.end() ? nullptr : RcLevelCompressionDecompression::DecompressLevel2D(*entry);
}

std::string RcProgression::GetHashFromStringValue(std::string_view stringValue)
{
    const std::string_view quotedHash = stringValue.substr(0, stringValue.find(','));
    if (quotedHash.empty())
        throw FormatException("The custom progression has no hash.");
    // Drops the opening quote, so `"abc,[]"` gives `abc`. Without a comma the whole rest of the
    // value is returned, and it is `GetLevelsFromStringValue` that throws.
    return std::string(quotedHash.substr(1));
}

std::string RcProgression::GetLevelsFromStringValue(std::string_view stringValue)
{
    const std::size_t comma = stringValue.find(',');
    if (comma == std::string_view::npos || comma + 1 == stringValue.size())
        throw FormatException("The custom progression has no list of levels.");
    std::string_view entries = stringValue.substr(comma + 1);
    // Drops the closing quote. The check above guarantees at least one character here, which
    // `remove_suffix` needs.
    entries.remove_suffix(1);
    return Strings::Replace(entries, EscapedQuote, Quote);
}

void RcProgression::DebugDeserialize(std::string_view stringValue)
{
    // Declared before the try block so that whatever was split off before a failure is still
    // logged.
    std::string hash;
    std::string entries;
    try
    {
        hash = GetHashFromStringValue(stringValue);
        entries = GetLevelsFromStringValue(stringValue);
        ParseEntries(entries);
    }
    catch (const Exception& error)
    {
        Debug::LogError(error.Message());
    }
    Debug::Log("Custom Prog hash: " + hash);
    Debug::Log("Custom Prog levels: " + entries);
}

}
