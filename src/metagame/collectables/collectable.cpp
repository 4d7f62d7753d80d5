/*
 * Reads a kind of collectable from its JSON fields and gives out its variant icons and tutorial
 * step.
 */
#include "metagame/collectables/collectable.h"

#include "engine/render/sprite_json.h"
#include "level_hud/tutorial/tutorial_step.h"

namespace Tumbletile
{

Sprite Collectable::Icon(int index) const
{
    // An index outside the variations throws, so the data must hold an icon for each variant index
    // in use.
    return _iconVariations.at(index);
}

Ref<TutorialStep> Collectable::TryGetTutorialStepForCollectable() const
{
    return _potentialTutorialStep.Get();
}

void Collectable::Fields(JsonFields& field)
{
    field("LosableItem", LosableItem);
    // The only field read as required, since Icon depends on it.
    field.Required("iconVariations", _iconVariations);
    field("gameplayIcon", _gameplayIcon);
    field("groupIcon", _groupIcon);
    field("tutorialStep", _potentialTutorialStep);
    field("priority", priority);
}

}
