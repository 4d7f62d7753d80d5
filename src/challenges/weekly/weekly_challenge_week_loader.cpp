/*
 * Takes the week's pictures and text keys from its theme and lets views wait for them. A load
 * lowers the flag, fills the fields in a later frame and raises the flag again. The waiting
 * routines watch that flag, so it guards all the fields together.
 */
#include "challenges/weekly/weekly_challenge_week_loader.h"

#include "challenges/weekly/weekly_challenge_content.h"
#include "engine/scene/waits.h"
#include "foundation/logging/debug.h"
#include "foundation/logging/handled_exception.h"

namespace Tumbletile
{

namespace
{

// A missing sprite is logged and still returned empty, so one absent picture does not hold up the
// rest of the theme or those who wait for it.
Sprite Expected(Sprite sprite, const char* complaint)
{
    if (!sprite)
        Debug::LogHandledException(HandledException(Exception(complaint), complaint));
    return sprite;
}

}

void WeeklyChallengeWeekLoader::LoadAssetsForWeek(AssetLink<WeeklyChallengeContent> theme)
{
    // Lowered before the routine starts, so that a view asking in this same frame waits and does
    // not get last week's pictures.
    _didDoFirstLoad = false;
    StartRoutine(Load(std::move(theme)));
}

Task<> WeeklyChallengeWeekLoader::Load(AssetLink<WeeklyChallengeContent> theme)
{
    co_await NextFrame();
    const WeeklyChallengeContent& content = *theme;
    _smallSprite = Expected(content.BannerOfWeek(), "No small sprite found for current week");
    _largeSprite = Expected(content.MainBackgroundOfWeek(), "No large sprite found for current week");
    _collectableSprite = Expected(content.CollectableSprite(), "No collect icon sprite found for current week");
    _titleKey = content.WeekTitleKey();
    _descriptionKey = content.WeekDescriptionKey();
    // Raised last, as waiting views read the sprites and keys as soon as they see it.
    _didDoFirstLoad = true;
}

Task<Sprite> WeeklyChallengeWeekLoader::GetLargeSprite()
{
    co_await WaitUntil([this] { return _didDoFirstLoad; });
    co_return _largeSprite;
}

void WeeklyChallengeWeekLoader::WhenLoaded(Ref<Component> owner, std::function<void()> callback)
{
    StartRoutine(CallWhenLoaded(std::move(owner), std::move(callback)));
}

Task<> WeeklyChallengeWeekLoader::CallWhenLoaded(Ref<Component> owner, std::function<void()> callback)
{
    // Serves purely as the wait; the sprite it returns is not used.
    co_await GetLargeSprite();
    // The owner may have been destroyed during the wait, and the callback usually captures it.
    if (owner)
        callback();
}

}
