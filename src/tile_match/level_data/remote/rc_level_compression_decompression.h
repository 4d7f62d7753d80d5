#pragma once

#include "runtime/task.h"
#include "tile_match/level_data/remote/rc_level.h"

namespace Tumbletile
{

struct Level;
struct LevelData;

/// Packs levels into entries of the remote progression, and unpacks them. Unpacking throws for damaged gzip data; for
/// a damaged record it reports a non-fatal error and gives null.
namespace RcLevelCompressionDecompression
{

RcLevel CompressLevel2D(const LevelData& level);
std::shared_ptr<LevelData> DecompressLevel2D(const RcLevel& entry);
Task<std::shared_ptr<LevelData>> DecompressLevel2DAsync(RcLevel entry);

RcLevel CompressLevel(const Level& level);
std::shared_ptr<Level> DecompressLevel(const RcLevel& entry);
Task<std::shared_ptr<Level>> DecompressLevelAsync(RcLevel entry);

}

}
