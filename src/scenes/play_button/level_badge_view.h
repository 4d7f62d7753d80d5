#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Tumbletile
{

class LocalizedRichText;

namespace Ui
{
class Image;
class Node;
}

/// Warns of a hard or extra hard next level, and is hidden for any other.
class LevelBadgeView final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Image> imgLevelBadge;
        Sprite sprHardBadge;
        Sprite sprExtraHardBadge;
        Ref<Ui::Image> skullImage;
        Sprite skullHardIcon;
        Sprite skullExtraHardIcon;
        Ref<LocalizedRichText> txtLevelBadge;
    };

    explicit LevelBadgeView(Wiring wiring) : _ui(std::move(wiring)) {}

    void UpdateView();

private:
    Wiring _ui;
};

/// As large as its text, and of no size while it is hidden. Place it, or put it into a column.
Ref<LevelBadgeView> BuildLevelBadge(Ui::Node parent);

}
