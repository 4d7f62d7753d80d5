#pragma once

namespace Tumbletile
{

/// Who selected a tile, as flags.
enum class TileSelectionInfo
{
    NONE = 0,
    USER_TAP = 1,
    MAGNET = 2,
    LIGHTNING_BOLT = 4,
    REVIVE = 8,
    SUPER_LIGHTNING_BOLT = 16,
};

constexpr TileSelectionInfo operator|(TileSelectionInfo left, TileSelectionInfo right)
{
    return static_cast<TileSelectionInfo>(static_cast<int>(left) | static_cast<int>(right));
}

/// True when `info` has at least one of the flags.
constexpr bool Has(TileSelectionInfo info, TileSelectionInfo flags)
{
    return (static_cast<int>(info) & static_cast<int>(flags)) != 0;
}

constexpr bool IsSuperLightningBolt(TileSelectionInfo info)
{
    return Has(info, TileSelectionInfo::LIGHTNING_BOLT) && Has(info, TileSelectionInfo::SUPER_LIGHTNING_BOLT);
}

/// Who has claimed a tile. The power-ups leave claimed tiles alone.
enum class TileViewManipulator
{
    MAGNET = 0,
    LIGHTNING_BOLT = 1,
    LEVEL_MANAGER = 2,
    NONE = 3,
};

/// The side from which a layer of the layered board slides in.
enum class LayerAnimate
{
    Top = 0,
    Bottom = 1,
};

}
