#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Tumbletile
{

class AnimationTimings;

namespace Ui
{
class Image;
class Label;
class RectTransform;
}

/// The icon of one target kind in the top HUD, with the amount still to collect.
class TargetView : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::RectTransform> rectTransform;
        Ref<Ui::Image> tileIcon;
        Ref<Ui::Label> amountText;
    };

    explicit TargetView(Wiring wiring) : _wiring(std::move(wiring)) {}

    const Ref<Ui::RectTransform>& GetRectTransform() const { return _wiring.rectTransform; }
    Sprite TileIconSprite() const;
    int CurrentAmount() const { return _currentAmount; }

    /// Leaves it face down.
    void SetupView(int tileSharedId, int amount, Sprite tile, Ref<SceneObject> parentSlot);
    /// Slides to its parent's middle and turns face up. The sequence is paused.
    Sequence AnimateToSlot(const AnimationTimings& timings);

    void OnRemoveTargetTile(int targetTileId);
    void OnUndoTargetTile(int targetTileId);
    void OnReturnToPool(const Ref<Ui::RectTransform>& outsideSlot);

private:
    void SetAmount(int amount);
    void ShowFace(bool shown);

    Wiring _wiring;
    int _tileSharedId = -1;
    int _currentAmount = 0;
    Ref<SceneObject> _parentSlot;
};

/// A target icon of 140 x 140 canvas units, centred on its parent, that listens to the target events.
Ref<TargetView> BuildTargetView(Ref<SceneObject> parent);

}
