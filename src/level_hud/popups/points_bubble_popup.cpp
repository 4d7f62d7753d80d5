/*
 * Turns a score into a number of combos and passes it, with the position, to a popup taken from
 * the pooler on the same object.
 */
#include "level_hud/popups/points_bubble_popup.h"

#include "foundation/utilities/object_pooler.h"
#include "level_hud/popups/points_popup.h"

namespace Tumbletile
{

void PointsBubblePopup::OnPlayerScored(float points, Vector2 spawnPos)
{
    constexpr int PointsPerCombo = 30;
    const auto popup = Owner()->Get<ObjectPooler>()->GetPooledSceneObjectClass<PointsPopup>();
    // The remainder is dropped: 95 points give 3 combos, and 29 give 0, which shows no badge.
    popup->SetTextAndShow(static_cast<int>(points) / PointsPerCombo, spawnPos);
}

Ref<PointsBubblePopup> BuildPointsBubblePopup(Ui::Node canvas)
{
    const auto root = canvas.Child("ComboBadges");
    const auto popup = [](Ui::Node parent) { return BuildPointsPopup(parent)->Owner(); };
    root.Add<ObjectPooler>({
        .itemToPool = {.objectToPool = popup, .maxAmountToPool = 3, .shouldExpand = true},
        .pooledObjectsParent = root,
    });
    return root.Add<PointsBubblePopup>();
}

}
