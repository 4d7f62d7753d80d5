#pragma once

#include "engine/assets/asset_link.h"
#include "engine/render/sprite.h"
#include "foundation/singletons/singleton_behaviour.h"

namespace Tumbletile
{

class WeeklyChallengeContent;

/// Loads the theme of the weekly challenge's present week, and hands its pictures to the views.
class WeeklyChallengeWeekLoader : public Singletons::SingletonBehaviour<WeeklyChallengeWeekLoader>
{
public:
    /// The theme arrives in a later frame. One that cannot be read never does.
    void LoadAssetsForWeek(AssetLink<WeeklyChallengeContent> theme);

    /// False from the start of a load to its end. Every reward view waits for this.
    bool DidDoFirstLoad() const { return _didDoFirstLoad; }

    /// Calls back now if the theme is there, or else when it is and the owner still exists.
    void WhenLoaded(Ref<Component> owner, std::function<void()> callback);
    Task<Sprite> GetLargeSprite();

    const std::string& TitleKey() const { return _titleKey; }
    const std::string& DescriptionKey() const { return _descriptionKey; }
    const Sprite& LargeSprite() const { return _largeSprite; }
    const Sprite& SmallSprite() const { return _smallSprite; }
    const Sprite& CollectableSprite() const { return _collectableSprite; }

private:
    Task<> Load(AssetLink<WeeklyChallengeContent> theme);
    Task<> CallWhenLoaded(Ref<Component> owner, std::function<void()> callback);

    std::string _titleKey;
    std::string _descriptionKey;
    Sprite _largeSprite;
    Sprite _smallSprite;
    Sprite _collectableSprite;
    bool _didDoFirstLoad = false;
};

}
