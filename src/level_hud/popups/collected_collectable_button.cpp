/*
 * Shows an icon that wobbles until it is pressed, then runs the caller's action and removes
 * itself. Setup clears the previous handler and tween first, so it can be called again with
 * another icon.
 */
#include "level_hud/popups/collected_collectable_button.h"

#include "engine/tween/tweens.h"
#include "kit/buttons.h"
#include "level_hud/hud_canvas.h"

namespace Tumbletile
{

void CollectedCollectableButton::Setup(Sprite collectableIcon, std::function<void()> onClick)
{
    _parts.button->OnClick.Clear();
    _parts.button->OnClick.Add(this, [this, onClick = std::move(onClick)] {
        if (onClick)
            onClick();
        DestroyObject();
    });
    _parts.icon->SetSprite(std::move(collectableIcon));
    SetGroupShown(*_parts.canvasGroup, true);
    _idleTween.Kill();
    Wobble(false);
}

void CollectedCollectableButton::DestroyObject()
{
    // The caller's action may already have removed the object.
    if (!Owner())
        return;
    _idleTween.Kill();
    _parts.button->OnClick.Clear();
    Owner()->Destroy();
}

void CollectedCollectableButton::Wobble(bool wide)
{
    const Vector3 scale = wide ? Vector3(1.03f, 0.97f, 1) : Vector3(0.97f, 1.03f, 1);
    // Each half starts the opposite one when it ends. The new tween replaces the old in
    // _idleTween, so killing that one stops the whole wobble.
    _idleTween = Tweens::Scale(Owner(), scale, 0.5f).SetOwner(this).OnComplete([this, wide] { Wobble(!wide); });
}

Ref<CollectedCollectableButton> BuildCollectedCollectableButton(Ui::Node parent)
{
    const auto button = Kit::PictureButton(parent, "CollectedCollectable", {}, 160);
    return button.Add<CollectedCollectableButton>({.canvasGroup = button, .button = button, .icon = button.icon});
}

}
