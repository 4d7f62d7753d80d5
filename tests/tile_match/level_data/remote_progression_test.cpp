/*
 * Follows a remotely configured level from its text value to the level that the catalog hands out.
 * The helpers build that path: a level becomes a binary record, the record is compressed into a
 * blob, and the blob is wrapped with a hash and a level number into the value. The tests give such
 * values to a LevelCatalog and expect either the remote level or the built-in one, "Level 3".
 * Damage goes into one layer at a time, and the layers round it are rebuilt so that they stay
 * consistent.
 */
#include "device/journal.h"
#include "engine/storage/prefs.h"
#include "runtime/gzip.h"
#include "support/game_backend_test.h"
#include "tile_match/level_data/binary/gzip_compression.h"
#include "tile_match/level_data/binary/level_2d_record.h"
#include "tile_match/level_data/level_catalog.h"
#include "tile_match/level_data/progression.h"
#include "tile_match/level_data/remote/rc_level_compression_decompression.h"

namespace Tumbletile
{

namespace
{

using namespace std::string_literals;
using namespace RcLevelCompressionDecompression;

LevelData RemoteLevel()
{
    LevelData level;
    // Three characters but four bytes in UTF-8, so a length counted in characters would show up in
    // the record.
    level.name = "Año";
    level.levelNumber = 3;
    level.totalNumberOfItems = 15;
    level.durationInSeconds = 77;
    level.badge = LevelBadge::HARD;
    level.difficultyTier = 2;
    // The amounts add up to the 15 items above: 6 + 6 + 3.
    level.normalDistribution = {.goalTargets = {{5, 6}}, .normalTargets = {{7, 6}, {8, 3}}};
    level.easyDistribution = {.goalTargets = {{5, 3}}, .normalTargets = {{7, 3}, {8, 3}}, .assist = 100};
    return level;
}

std::string RecordOf(const LevelData& level)
{
    KrlBinaryWriter writer;
    Level2DBinaryWriterReaderExtensions::WriteLevel2D(writer, level);
    return writer.Bytes();
}

// The entry is numbered 3 whatever the blob holds. Numbers count from one and GetLevel from zero,
// so the tests ask for GetLevel(2).
std::string ValueWith(std::string blob)
{
    RcProgression progression;
    progression.SetHash("7f3a");
    progression.AddLevel({.i = 3, .c = std::move(blob)});
    return progression.Serialize();
}

// The change is made before packing, so the blob has a correct length and checksum and only the
// level itself is wrong.
std::string BlobOf(const std::function<void(LevelData&)>& change)
{
    LevelData level = RemoteLevel();
    change(level);
    return CompressLevel2D(level).c;
}

std::ptrdiff_t NonFatalCount()
{
    return std::ranges::count_if(Device::Journal::Read("crash_reports"),
                                 [](const Json& entry) { return entry["kind"].AsString() == "non_fatal"; });
}

class CustomProgression : public BackendTest
{
protected:
    // The members below are built before this body runs, so the catalog exists before the backend
    // starts.
    CustomProgression() { StartBackend(); }

    std::string NameOfThirdLevel(const std::string& value)
    {
        catalog.ApplyRemoteValue(value);
        return catalog.GetLevel(2)->name;
    }

    // Keep this above the blob: members are initialised in the order of declaration, and the blob
    // is compressed from the record.
    const std::string record = RecordOf(RemoteLevel());
    const std::string blob = GZipCompression::Compress(record);
    LevelCatalog catalog{Models::Progression::Get()};
};

TEST_F(CustomProgression, ReplacesOnlyItsOwnLevel)
{
    const std::string value = ValueWith(blob);
    // The value is a JSON string that holds the hash, a comma and a JSON list, which is why the
    // quotes of the list are escaped.
    EXPECT_TRUE(value.starts_with(R"("7f3a,[{\"i\":3,\"c\":\")")) << value;
    catalog.ApplyRemoteValue(value);

    const auto level = catalog.GetLevel(2);
    EXPECT_EQ(ToJsonText(*level), ToJsonText(RemoteLevel()));
    EXPECT_EQ(catalog.GetLevel(2), level);
    EXPECT_EQ(catalog.CurrentProgression(), "7f3a");
    EXPECT_EQ(Prefs::GetString("rc-progression-hash"), "7f3a");

    EXPECT_EQ(catalog.GetLevel(1)->name, "Level 2");
    // The current progression goes with the level fetched last: level 2 is built in, so it is
    // "Default" again although the remote value still applies.
    EXPECT_EQ(catalog.CurrentProgression(), "Default");
    EXPECT_THROW(catalog.GetLevel(240), IndexOutOfRangeException);

    EXPECT_EQ(NameOfThirdLevel("\"\""), "Level 3");
    // The fallback "missing" tells a stored empty hash from a key that was removed.
    EXPECT_EQ(Prefs::GetString("rc-progression-hash", "missing"), "");
}

TEST_F(CustomProgression, TheRecordHasItsFixedLayout)
{
    // The name takes 1 + 4 bytes. The 92 bytes after it are 23 integers of four bytes: five for
    // the level and nine for each of the two distributions.
    EXPECT_EQ(record.size(), 5u + 92u);
    EXPECT_TRUE(record.starts_with("\4Año\3\0\0\0\x0F\0\0\0\x4D\0\0\0\1\0\0\0\2\0\0\0\1\0\0\0\5\0\0\0\6\0\0\0"s));
    // The length is little-endian, 300 = 0x012C, and the gzip stream with its 1F 8B mark follows.
    // The s suffix keeps the zero bytes, at which a plain literal would end.
    EXPECT_TRUE(GZipCompression::Compress(std::string(300, 'x')).starts_with("\x2C\1\0\0\x1F\x8B"s));
    // The length comes first and has the last word: what the stream holds beyond it is not part of the level.
    EXPECT_EQ(GZipCompression::Decompress("\3\0\0\0"s + Gzip::Compress("abcdef")), "abc");
    EXPECT_EQ(GZipCompression::Decompress(GZipCompression::Compress("")), "");

    // A name of more than 127 bytes takes two bytes of length.
    LevelData named = RemoteLevel();
    named.name = std::string(200, 'n');
    const std::string longRecord = RecordOf(named);
    // 200 is split into groups of seven bits, the low one first: 72 with the continuation bit 0x80
    // gives C8, then 1 is left.
    EXPECT_EQ(longRecord.substr(0, 2), "\xC8\x01"s);
    KrlBinaryReader reader(longRecord);
    EXPECT_EQ(Level2DBinaryWriterReaderExtensions::ReadLevel2D(reader).name, named.name);
}

TEST_F(CustomProgression, AValueCutAnywhereFallsBack)
{
    const std::string value = ValueWith(blob);
    for (std::size_t length = 0; length < value.size(); ++length)
        ASSERT_EQ(NameOfThirdLevel(value.substr(0, length)), "Level 3") << "value of " << length;
    for (std::size_t length = 0; length < blob.size(); ++length)
        ASSERT_EQ(NameOfThirdLevel(ValueWith(blob.substr(0, length))), "Level 3") << "blob of " << length;
    // Each shortened record is compressed anew, so its length and checksum are right and only the
    // reading of the record can notice the cut.
    for (std::size_t length = 0; length < record.size(); ++length)
        ASSERT_EQ(NameOfThirdLevel(ValueWith(GZipCompression::Compress(record.substr(0, length)))), "Level 3")
            << "record of " << length;
}

TEST_F(CustomProgression, AnyDamagedByteLeavesAPlayableLevel)
{
    for (std::size_t index = 0; index < record.size(); ++index)
    {
        // Not every change must be refused. At index 13, the low byte of the duration, 0 leaves no
        // time while 0xFF makes a usable 255 seconds. Hence the test asks for a playable level,
        // not for the built-in one.
        for (const char byte : {'\x00', '\x7F', '\xFF'})
        {
            std::string damaged = record;
            damaged[index] = byte;
            catalog.ApplyRemoteValue(ValueWith(GZipCompression::Compress(damaged)));
            ASSERT_NO_THROW(catalog.GetLevel(2)->EnsurePlayable()) << index;
        }
    }
}

TEST_F(CustomProgression, MalformedTextFallsBack)
{
    // From broken quoting and a missing list, through lists without a usable entry, to entries
    // whose "c" is unreadable, a number or absent.
    for (const char* value :
         {"no comma", ",[]\"", "\"h,", "\"h,[]\"", "\"h,null\"", "\"h,{}\"", "\"h,[null]\"", "\"h,[3]\"",
          R"("h,[{\"i\":3,\"c\":\"!!\"}]")", R"("h,[{\"i\":3,\"c\":7}]")", R"("h,[{\"i\":3}]")"})
        EXPECT_EQ(NameOfThirdLevel(value), "Level 3") << value;
}

TEST_F(CustomProgression, ACorruptLevelIsReportedAndTheBuiltInOnePlayed)
{
    const auto withCount = [&](const std::string& count) {
        // Offset 25 is the goal count of the normal distribution: 5 bytes of name, then five
        // integers of 4 bytes.
        return GZipCompression::Compress(std::string(record).replace(25, 4, count));
    };
    const std::vector<TargetInfo> sevenGoals = {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}};
    // The first five cases fail in the compressed wrapper, the next three in the record's own
    // lengths and counts, and the rest decode but break a rule of play. The checksum is the first
    // half of gzip's eight-byte trailer, hence size - 8.
    const std::pair<const char*, std::string> cases[] = {
        {"not gzip", "\x10\0\0\0 some other bytes"s},
        {"bad checksum", std::string(blob).replace(blob.size() - 8, 4, "abcd")},
        {"negative length", "\xFF\xFF\xFF\xFF" + blob.substr(4)},
        {"length of 2 GB", "\xFF\xFF\xFF\x7F" + blob.substr(4)},
        {"bomb", "\0\0\0\1"s + Gzip::Compress(std::string(1 << 24, '\0'))},
        {"name of 4 GB", GZipCompression::Compress("\xFF\xFF\xFF\xFF\x0F" + record)},
        {"negative count", withCount("\xFF\xFF\xFF\xFF")},
        {"huge count", withCount("\xFF\xFF\xFF\x7F")},
        {"unknown kind", BlobOf([](LevelData& level) { level.easyDistribution.normalTargets[0].targetId = 61; })},
        {"joker", BlobOf([](LevelData& level) { level.normalDistribution.goalTargets[0].targetId = 6666; })},
        {"seven goals", BlobOf([&](LevelData& level) { level.normalDistribution.goalTargets = sevenGoals; })},
        {"no goal", BlobOf([](LevelData& level) { level.normalDistribution.goalTargets.clear(); })},
        {"endless pile",
         BlobOf([](LevelData& level) { level.normalDistribution.normalTargets[0].targetAmount = 1 << 30; })},
        {"no time", BlobOf([](LevelData& level) { level.durationInSeconds = 0; })},
    };
    for (const auto& [name, damaged] : cases)
    {
        const auto reports = NonFatalCount();
        EXPECT_EQ(NameOfThirdLevel(ValueWith(damaged)), "Level 3") << name;
        // The report may reach the journal only after some frames. The exact count below also
        // fails if one bad level is reported twice.
        RunSeconds(0.2f);
        EXPECT_EQ(NonFatalCount(), reports + 1) << name;
    }
}

TEST_F(CustomProgression, UnpacksOnAWorker)
{
    const auto sound = DecompressLevel2DAsync({.i = 3, .c = blob});
    // Starting the work must not throw. The error is kept and comes out of Result().
    const auto damaged = DecompressLevel2DAsync({.i = 3, .c = blob.substr(0, 20)});
    RunFrames(3);
    EXPECT_EQ(sound.Result()->name, "Año");
    EXPECT_THROW(damaged.Result(), InvalidDataException);
    EXPECT_EQ(GZipCompression::DecompressToString(GZipCompression::CompressFromString("Año")), "Año");
}

}

}
