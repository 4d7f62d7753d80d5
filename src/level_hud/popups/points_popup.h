#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

/// The combo badge that rises where the player scored. It returns to its pool by deactivating itself.
class PointsPopup final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Image> comboImage;

        /// For two combos and up. The last also serves all higher ones.
        std::vector<Sprite> comboImages;
    };

    explicit PointsPopup(Wiring wiring) : _parts(std::move(wiring)) {}

    /// Fewer than two combos show nothing. The position is on the screen.
    void SetTextAndShow(int noOfCombos, Vector2 spawnPos);

private:
    Wiring _parts;
};

Ref<PointsPopup> BuildPointsPopup(Ui::Node parent);

}
