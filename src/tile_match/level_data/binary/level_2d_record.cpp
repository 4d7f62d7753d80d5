/*
 * Stores a pile level as untagged values in a fixed order and reads them back in the same order.
 * Each of the two distributions consists of two target lists, each behind a count, and then the
 * assist number. A field added to LevelData or its parts survives storage only when the writer and
 * the reader both gain it at the same place.
 */
#include "tile_match/level_data/binary/level_2d_record.h"

#include "tile_match/level_data/level_data.h"

namespace Tumbletile
{

namespace Level2DBinaryWriterReaderExtensions
{

namespace
{

void WriteTarget(KrlBinaryWriter& writer, const TargetInfo& target)
{
    writer.WriteInt32(target.targetId);
    writer.WriteInt32(target.targetAmount);
}

TargetInfo ReadTarget(KrlBinaryReader& reader)
{
    return {.targetId = reader.ReadInt32(), .targetAmount = reader.ReadInt32()};
}

void WriteDistribution2D(KrlBinaryWriter& writer, const Distribution2D& distribution)
{
    writer.WriteList(distribution.goalTargets, WriteTarget);
    writer.WriteList(distribution.normalTargets, WriteTarget);
    writer.WriteInt32(distribution.assist);
}

}

void WriteLevel2D(KrlBinaryWriter& writer, const LevelData& level)
{
    writer.WriteString(level.name);
    writer.WriteInt32(level.levelNumber);
    writer.WriteInt32(level.totalNumberOfItems);
    writer.WriteInt32(level.durationInSeconds);
    writer.WriteInt32(static_cast<int>(level.badge));
    writer.WriteInt32(level.difficultyTier);
    // Normal comes before easy; both have the same form, so a swap on one side would go unnoticed
    // by the reader.
    WriteDistribution2D(writer, level.normalDistribution);
    WriteDistribution2D(writer, level.easyDistribution);
}

LevelData ReadLevel2D(KrlBinaryReader& reader)
{
    LevelData level;
    level.name = reader.ReadString();
    level.levelNumber = reader.ReadInt32();
    level.totalNumberOfItems = reader.ReadInt32();
    level.durationInSeconds = reader.ReadInt32();
    level.badge = static_cast<LevelBadge>(reader.ReadInt32());
    level.difficultyTier = reader.ReadInt32();
    level.normalDistribution = ReadDistribution2D(reader);
    level.easyDistribution = ReadDistribution2D(reader);
    return level;
}

Distribution2D ReadDistribution2D(KrlBinaryReader& reader)
{
    // The braces fix the order of the reads: goals, normal targets, assist, as in
    // WriteDistribution2D.
    return {
        .goalTargets = reader.ReadList(ReadTarget),
        .normalTargets = reader.ReadList(ReadTarget),
        .assist = reader.ReadInt32(),
    };
}

}

}
