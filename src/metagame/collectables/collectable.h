#pragma once

#include "engine/assets/asset_link.h"
#include "engine/render/sprite.h"

#include <vector>

namespace Tumbletile
{

class TutorialStep;

/// A kind of token that the streak or an event puts into levels. Kinds are compared by identity.
class Collectable : public DataAsset
{
public:
    /// Whether what a level yields of it is lost with the level. Only such kinds are reported after a win.
    bool LosableItem = false;
    int priority = 0;

    virtual Sprite Icon(int index) const;

    /// For the tile on the board. When it is empty, the variant's icon serves.
    const Sprite& GameplayIcon() const { return _gameplayIcon; }

    /// Empty unless the variants are shown as a group.
    const Sprite& GroupIcon() const { return _groupIcon; }
    void SetGroupIcon(Sprite icon) { _groupIcon = std::move(icon); }
    void SetIconVariations(std::vector<Sprite> icons) { _iconVariations = std::move(icons); }

    /// The step to show when this kind is first on the board; empty if it has none.
    Ref<TutorialStep> TryGetTutorialStepForCollectable() const;

    void Fields(JsonFields& field);

private:
    std::vector<Sprite> _iconVariations;
    Sprite _gameplayIcon;
    Sprite _groupIcon;
    AssetLink<TutorialStep> _potentialTutorialStep;
};

}
