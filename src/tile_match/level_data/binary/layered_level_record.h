#pragma once

#include "tile_match/level_data/binary/krl_binary_reader.h"
#include "tile_match/level_data/binary/krl_binary_writer.h"

namespace Tumbletile
{

struct Layer;
struct Level;

/// The binary form of a layered level. It leaves out the adjusted tile settings, the rigid tiles and the last choice of
/// seed.
namespace LevelBinaryWriterReaderExtensions
{

void WriteLevel(KrlBinaryWriter& writer, const Level& level);
Level ReadLevel(KrlBinaryReader& reader);

void WriteLayer(KrlBinaryWriter& writer, const Layer& layer);
Layer ReadLayer(KrlBinaryReader& reader);

}

}
