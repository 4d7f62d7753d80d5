/*
 * Puts a goal's icon and background into two images wired in at construction; the view stores no
 * sprites itself, so a later Setup replaces both pictures.
 */
#pragma once

#include "engine/ui/image.h"

namespace Tumbletile
{

struct GoalReferences
{
    Sprite goalIconSprite;
    Sprite goalBackgroundSprite;
};

/// One goal icon in a tutorial's balloon.
class TutorialGoalView final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Image> backgroundImage;
        Ref<Ui::Image> iconImage;
    };

    explicit TutorialGoalView(Wiring wiring) : _parts(std::move(wiring)) {}

    void Setup(Sprite icon, Sprite background) const
    {
        _parts.backgroundImage->SetSprite(std::move(background));
        _parts.iconImage->SetSprite(std::move(icon));
    }

private:
    Wiring _parts;
};

}
