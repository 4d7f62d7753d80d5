#pragma once

#include "engine/assets/data_asset.h"
#include "engine/render/sprite.h"

#include <map>

namespace Tumbletile
{

class JsonFields;

/// One week's theme: its pictures, and the name that completes the keys of its texts. A picture that the file lacks is
/// empty.
class WeeklyChallengeContent : public DataAsset
{
public:
    std::string WeekTitleKey() const;
    std::string WeekDescriptionKey() const;
    Sprite MainBackgroundOfWeek() const { return SpriteNamed("weeklybg_full"); }
    Sprite BannerOfWeek() const { return SpriteNamed("weeklybg_short"); }
    Sprite CollectableSprite() const { return SpriteNamed("weekly_icon"); }

    /// In "AtlasOfWeek" each picture is a list of layers. The first gives the size, and the others lie on it.
    void Fields(JsonFields& field);

private:
    Sprite SpriteNamed(const std::string& name) const;

    std::map<std::string, Sprite> _atlasOfWeek;
};

}
