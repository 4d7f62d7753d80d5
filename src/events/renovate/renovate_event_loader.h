#pragma once

#include "engine/render/sprite.h"
#include "foundation/singletons/singleton_behaviour.h"
#include "runtime/task.h"

#include <memory>
#include <optional>

namespace Tumbletile
{

struct RenovateEventContent;
struct RenovateRoomDescription;

/// Holds the content of the renovate event's present theme, which loads on demand, and tells whether it has arrived.
/// The controller keeps the event's popups and tools off until it has.
class RenovateEventLoader : public Singletons::SingletonBehaviour<RenovateEventLoader>
{
public:
    /// Nothing for no theme, or for the theme that is there already. The content arrives in a later frame; content
    /// that fails to load never does, and the earlier content stays.
    void LoadAssetsForEvent(std::optional<std::string> reference);

    /// The content of the theme asked for last has arrived.
    bool DidDoFirstLoad() const { return _didDoFirstLoad; }
    /// Empty before the first load.
    const std::shared_ptr<const RenovateEventContent>& EventContent() const { return _eventContent; }
    Task<> WaitForFirstLoad() const;

    std::string TitleKey() const;
    Sprite HomeButtonSprite() const;
    Sprite ActivatorHeroImage() const;
    Sprite TutorialImage() const;
    const RenovateRoomDescription& EventView() const;

private:
    Task<> Load(std::string reference);

    std::shared_ptr<const RenovateEventContent> _eventContent;
    std::optional<std::string> _loadedReference;
    bool _didDoFirstLoad = false;
};

}
