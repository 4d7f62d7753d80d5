/*
 * Loads a theme's content in a routine and serves its title and pictures from it. Until a first
 * load has succeeded, the title is an empty string and the pictures are default sprites.
 */
#include "events/renovate/renovate_event_loader.h"

#include "engine/assets/on_demand.h"
#include "engine/scene/waits.h"
#include "events/renovate/renovate_event_content.h"
#include "foundation/logging/debug.h"

namespace Tumbletile
{

void RenovateEventLoader::LoadAssetsForEvent(std::optional<std::string> reference)
{
    if (!reference)
        return;
    // Both parts are needed: a theme whose load failed leaves the flag false, so asking for it
    // again starts a new load.
    if (reference == _loadedReference && _didDoFirstLoad)
        return;
    _loadedReference = reference;
    _didDoFirstLoad = false;
    StartRoutine(Load(*reference));
}

Task<> RenovateEventLoader::Load(std::string reference)
{
    const auto loaded = co_await Assets::LoadOnDemand<RenovateEventContent>(reference);
    if (!loaded.Succeeded())
    {
        Debug::LogError("Renovate theme " + reference + " did not load: " + loaded.error);
        co_return;
    }
    _eventContent = loaded.asset;
    _didDoFirstLoad = true;
}

Task<> RenovateEventLoader::WaitForFirstLoad() const
{
    // Goes by the flag alone, so after a failed load it keeps waiting until a later one succeeds.
    co_await WaitUntil([this] { return _didDoFirstLoad; });
}

std::string RenovateEventLoader::TitleKey() const
{
    return _eventContent ? _eventContent->EventTitleKey() : "";
}

Sprite RenovateEventLoader::HomeButtonSprite() const
{
    return _eventContent ? _eventContent->EventIcon() : Sprite();
}

Sprite RenovateEventLoader::ActivatorHeroImage() const
{
    return _eventContent ? _eventContent->EventActivatorImage() : Sprite();
}

Sprite RenovateEventLoader::TutorialImage() const
{
    return _eventContent ? _eventContent->EventTutorialImage() : Sprite();
}

const RenovateRoomDescription& RenovateEventLoader::EventView() const
{
    return _eventContent->templateViewOfEvent;
}

}
