#pragma once

#include "engine/render/sprite.h"
#include "platform/localization/language.h"
#include "platform/localization/localized_component.h"

namespace Tumbletile
{

struct LocalizedSprite
{
    Language language;
    Sprite sprite;
};

/// The picture for the current language, else the English one, else the fallback, else the first.
Sprite GetSpriteForCurrentLanguage(const std::vector<LocalizedSprite>& sprites, const Sprite& fallbackSprite = {});

/// Gives the image on its object the picture for the current language.
class LocalizedImage final : public ALocalizedComponent
{
public:
    explicit LocalizedImage(std::vector<LocalizedSprite> sprites, Sprite fallbackSprite = {})
        : _sprites(std::move(sprites)), _fallbackSprite(std::move(fallbackSprite))
    {
    }

    void OnLocalizationUpdate() override;

private:
    std::vector<LocalizedSprite> _sprites;
    Sprite _fallbackSprite;
};

}
