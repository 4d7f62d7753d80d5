/*
 * Writes and reads a level as a flat run of values with no names or tags between them. The
 * position of a value alone tells what it is, so a writer here has to match its reader in order
 * and width, and a change to one needs the same change in the other. WriteLevel and ReadLevel go
 * through the parts of a level in turn and leave lists to WriteList and ReadList, which put a
 * count in front. A layer stores its cells as bits, packed and unpacked by BitPackingCompression.
 */
#include "tile_match/level_data/binary/layered_level_record.h"

#include "tile_match/level_data/binary/bit_packing_compression.h"
#include "tile_match/level_data/layered/level.h"

namespace Tumbletile
{

namespace LevelBinaryWriterReaderExtensions
{

namespace
{

// Gives WriteList the function shape it calls, writer and then item; ReadId is the counterpart for
// ReadList.
void WriteId(KrlBinaryWriter& writer, int id)
{
    writer.WriteInt32(id);
}

int ReadId(KrlBinaryReader& reader)
{
    return reader.ReadInt32();
}

void WriteVector2(KrlBinaryWriter& writer, Vector2 vector)
{
    writer.WriteSingle(vector.x);
    writer.WriteSingle(vector.y);
}

Vector2 ReadVector2(KrlBinaryReader& reader)
{
    // Values in a braced list are evaluated from left to right, so x is read before y. The other
    // readers that build their result in braces rely on this too.
    return {.x = reader.ReadSingle(), .y = reader.ReadSingle()};
}

Vector3 ReadLayerPosition(KrlBinaryReader& reader)
{
    const Vector2 place = ReadVector2(reader);
    return {place.x, place.y, reader.ReadSingle()};
}

void WriteTargetTile(KrlBinaryWriter& writer, const TargetTile& tile)
{
    writer.WriteInt32(tile.tileAssetId);
    writer.WriteInt32(tile.count);
}

TargetTile ReadTargetTile(KrlBinaryReader& reader)
{
    return {.tileAssetId = reader.ReadInt32(), .count = reader.ReadInt32()};
}

void WriteTileSettings(KrlBinaryWriter& writer, const TileSettings& settings)
{
    writer.WriteInt32(settings.uniqueTilesCount);
    writer.WriteList(settings.selectedTileScriptables, WriteId);
    writer.WriteList(settings.targetTiles, WriteTargetTile);
    writer.WriteList(settings.nonTargetTiles, WriteTargetTile);
}

TileSettings ReadTileSettings(KrlBinaryReader& reader)
{
    return {
        .uniqueTilesCount = reader.ReadInt32(),
        .selectedTileScriptables = reader.ReadList(ReadId),
        .targetTiles = reader.ReadList(ReadTargetTile),
        .nonTargetTiles = reader.ReadList(ReadTargetTile),
    };
}

LevelBoundaries ReadLevelBoundaries(KrlBinaryReader& reader)
{
    return {
        .leftMostTilePos = ReadVector2(reader),
        .rightMostTilePos = ReadVector2(reader),
        .topMostTilePos = ReadVector2(reader),
        .bottomMostTilePos = ReadVector2(reader),
    };
}

void WriteSeedInformation(KrlBinaryWriter& writer, const SeedInformation& seed)
{
    writer.WriteInt32(seed.seedId);
    writer.WriteInt32(seed.uniqueTiles);
}

SeedInformation ReadSeedInformation(KrlBinaryReader& reader)
{
    SeedInformation seed;
    seed.seedId = reader.ReadInt32();
    seed.uniqueTiles = reader.ReadInt32();
    return seed;
}

LevelSeedDistribution ReadLevelSeedDistribution(KrlBinaryReader& reader)
{
    return {.baseSeed = ReadSeedInformation(reader), .fallBackSeed = ReadSeedInformation(reader)};
}

}

void WriteLevel(KrlBinaryWriter& writer, const Level& level)
{
    writer.WriteInt32(level.globalLevelIndex);
    writer.WriteString(level.levelID);
    writer.WriteString(level.levelName);
    writer.WriteInt32(level.tier);
    writer.WriteInt32(level.tries);
    writer.WriteInt32(level.timeAvailable);
    // The badge travels as its number, so changing the numbers of LevelBadge changes the meaning
    // of stored records.
    writer.WriteInt32(static_cast<int>(level.badge));
    WriteTileSettings(writer, level.tileSettings);
    writer.WriteList(level.layers, WriteLayer);
    // These go out without a count, since ReadLevelBoundaries takes exactly four: left, right,
    // top, bottom. ToArray has to give them in that order.
    for (const Vector2 position : level.boundaries.ToArray())
        WriteVector2(writer, position);
    WriteSeedInformation(writer, level.seedDistribution.baseSeed);
    WriteSeedInformation(writer, level.seedDistribution.fallBackSeed);
}

Level ReadLevel(KrlBinaryReader& reader)
{
    Level level;
    level.globalLevelIndex = reader.ReadInt32();
    level.levelID = reader.ReadString();
    level.levelName = reader.ReadString();
    level.tier = reader.ReadInt32();
    level.tries = reader.ReadInt32();
    level.timeAvailable = reader.ReadInt32();
    level.badge = static_cast<LevelBadge>(reader.ReadInt32());
    level.tileSettings = ReadTileSettings(reader);
    level.layers = reader.ReadList(ReadLayer);
    level.boundaries = ReadLevelBoundaries(reader);
    level.seedDistribution = ReadLevelSeedDistribution(reader);
    return level;
}

void WriteLayer(KrlBinaryWriter& writer, const Layer& layer)
{
    WriteVector2(writer, layer.position.XY());
    writer.WriteSingle(layer.position.z);
    WriteVector2(writer, layer.layerSize);

    const std::string cells = layer.GetLayoutString();
    const std::string packed = BitPackingCompression::EncodeString(cells);
    // Both sizes are needed because packing rounds up: 10 cells take 2 bytes, and those could hold
    // up to 16 cells.
    writer.WriteInt32(static_cast<int>(cells.size()));
    writer.WriteInt32(static_cast<int>(packed.size()));
    writer.WriteBytes(packed);
}

Layer ReadLayer(KrlBinaryReader& reader)
{
    Layer layer;
    layer.position = ReadLayerPosition(reader);
    layer.layerSize = ReadVector2(reader);

    const int cellCount = reader.ReadInt32();
    // ReadCount refuses a negative size or one beyond the data, and DecodeBytes refuses a cell
    // count that the packed bytes cannot hold.
    const std::string_view packed = reader.ReadBytes(reader.ReadCount());
    for (const char digit : BitPackingCompression::DecodeBytes(packed, cellCount))
        layer.layout.push_back(digit - '0');
    return layer;
}

}

}
