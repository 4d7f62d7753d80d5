#pragma once

#include "tile_match/level_data/binary/krl_binary_reader.h"
#include "tile_match/level_data/binary/krl_binary_writer.h"

namespace Tumbletile
{

struct Distribution2D;
struct LevelData;

/// The binary form of a level of the pile.
namespace Level2DBinaryWriterReaderExtensions
{

void WriteLevel2D(KrlBinaryWriter& writer, const LevelData& level);
LevelData ReadLevel2D(KrlBinaryReader& reader);
Distribution2D ReadDistribution2D(KrlBinaryReader& reader);

}

}
