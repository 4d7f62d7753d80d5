/*
 * Attaches the theme, the endless state and the last selected tile to Crashlytics as custom keys.
 * SetCustomKey drops the task it gets back, so callers do not learn when or whether a key was set.
 */
#include "tile_match/gameplay/firebase_custom_keys.h"

#include "app_core/backend/firebase_crashlytics.h"
#include "runtime/format.h"
#include "tile_match/board/tile_view_interface.h"

namespace Tumbletile
{

namespace FirebaseCustomKeys
{

namespace
{

constexpr std::string_view LastTileSelectedKey = "last_tile_selected";

void SetCustomKey(std::string_view key, std::string value)
{
    FirebaseCrashlytics::Instance().SetCustomKeyAsync(key, std::move(value)).Forget();
}

// REVIVE is tested first and wins over MAGNET. The lightning flags have no word of their own and
// read as normal.
std::string_view CauseOf(TileSelectionInfo info)
{
    if (Has(info, TileSelectionInfo::REVIVE))
        return "revive";
    return Has(info, TileSelectionInfo::MAGNET) ? "hint" : "normal";
}

}

void SetThemeValue(std::string value)
{
    SetCustomKey("theme", std::move(value));
}

void SetIsEndlessValue(std::string value)
{
    SetCustomKey("is_endless", std::move(value));
}

void SetLastTileSelectedValue(const ITileView& tileView, TileSelectionInfo tileSelectionInfo)
{
    // A magnet's choice of tile 12 of kind 3 reads "id:12, sharedId:3, selectionInfo:hint".
    SetCustomKey(LastTileSelectedKey, Format("id:{0}, sharedId:{1}, selectionInfo:{2}", tileView.UniqueId(),
                                             tileView.SharedId(), CauseOf(tileSelectionInfo)));
}

void ResetLastTileSelectedValue()
{
    SetCustomKey(LastTileSelectedKey, "");
}

}

}
