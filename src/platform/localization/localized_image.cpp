/*
 * Picks a sprite by language and puts it on the owner's image, which the object must have.
 */
#include "platform/localization/localized_image.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "platform/localization/localization_controller.h"

#include <algorithm>

namespace Tumbletile
{

Sprite GetSpriteForCurrentLanguage(const std::vector<LocalizedSprite>& sprites, const Sprite& fallbackSprite)
{
    // The order of this list is the order of preference. An entry that matches is returned even if
    // its sprite is empty.
    for (const Language language : {LocalizationController::CurrentLanguage(), Language::English})
    {
        if (const auto entry = std::ranges::find(sprites, language, &LocalizedSprite::language); entry != sprites.end())
            return entry->sprite;
    }
    // With neither a fallback nor any entries, the result is the empty fallback, so front() is
    // never called on an empty list.
    return fallbackSprite || sprites.empty() ? fallbackSprite : sprites.front().sprite;
}

void LocalizedImage::OnLocalizationUpdate()
{
    Owner()->Get<Ui::Image>()->SetSprite(GetSpriteForCurrentLanguage(_sprites, _fallbackSprite));
}

}
