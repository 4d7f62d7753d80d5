/*
 * Turns a week number into a packaged picture and hands the sprite to whoever awaits it. Loading
 * and waiting share one flag, which drops before a load and rises only once a texture is stored. A
 * waiter may therefore come before the load.
 */
#include "store/puzzle_sale/puzzle_sale_week_loader.h"

#include "engine/scene/waits.h"
#include "engine/scene/world.h"
#include "foundation/logging/debug.h"
#include "metagame/clock/app_time.h"
#include "runtime/format.h"
#include "ui_toolkit/helpers/texture_2d_helper.h"

#include <algorithm>

namespace Tumbletile
{

Ref<PuzzleSaleWeekLoader> PuzzleSaleWeekLoader::Instance()
{
    return World::Find<PuzzleSaleWeekLoader>();
}

std::string PuzzleSaleWeekLoader::PathOfWeek(int weekIndex, int currentWeek)
{
    // With 12 as the present week, 0 gives 12, 60 gives 52 and -3 gives 1.
    const int week = std::clamp(weekIndex == 0 ? currentWeek : weekIndex, 1, Weeks);
    return Format("puzzle_sales_bg/{0}.jpg", week);
}

void PuzzleSaleWeekLoader::LoadSpriteForWeek(int weekIndex)
{
    _spriteLoaded = false;
    const Sprite texture =
        LocalAssetsBackgroundLoader::GetTextureFromPath(PathOfWeek(weekIndex, AppTime::Get()->GetCurrentWeekIndex()));
    // The flag stays down here, though an earlier sprite remains stored.
    if (!texture)
        return Debug::LogError("Failed to load puzzle week sprite.");
    _weeklySprite = texture;
    _spriteLoaded = true;
}

Task<Sprite> PuzzleSaleWeekLoader::GetWeeklySprite()
{
    co_await WaitUntil([this] { return _spriteLoaded; });
    co_return _weeklySprite;
}

}
