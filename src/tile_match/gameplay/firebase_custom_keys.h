#pragma once

#include <string>

namespace Tumbletile
{

class ITileView;
enum class TileSelectionInfo;

/// What the tile game adds to every crash report.
namespace FirebaseCustomKeys
{

void SetThemeValue(std::string value);
void SetIsEndlessValue(std::string value);
void SetLastTileSelectedValue(const ITileView& tileView, TileSelectionInfo tileSelectionInfo);
void ResetLastTileSelectedValue();

}

}
