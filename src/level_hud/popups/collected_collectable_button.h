/*
 * Declares a button for a single use, which has neither picture nor action until Setup is called.
 */
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/node.h"

namespace Tumbletile
{

/// A wobbling icon that can be pressed once.
class CollectedCollectableButton final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::CanvasGroup> canvasGroup;
        Ref<Ui::Button> button;
        Ref<Ui::Image> icon;
    };

    explicit CollectedCollectableButton(Wiring wiring) : _parts(std::move(wiring)) {}

    void Setup(Sprite collectableIcon, std::function<void()> onClick);
    // Runs the same handlers as a real press, so after Setup this destroys the object too.
    void InvokeButton() const { _parts.button->OnClick.Invoke(); }
    void DestroyObject();

private:
    void Wobble(bool wide);

    Wiring _parts;
    // Holds the half of the wobble that is running now.
    Tween _idleTween;
};

Ref<CollectedCollectableButton> BuildCollectedCollectableButton(Ui::Node parent);

}
