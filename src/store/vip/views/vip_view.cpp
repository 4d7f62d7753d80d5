/*
 * Shows and hides a VIP popup with a slide and a fade, and bans banner ads meanwhile. Show and
 * Hide share the Animate step, which replaces any running animation. The close callback given to
 * Show waits until the popup has been switched off.
 */
#include "store/vip/views/vip_view.h"

#include "ads/bans/ad_visibility_ban_manager.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"

namespace Tumbletile
{

namespace
{

constexpr float FadeTime = 0.4f;
constexpr float AnimationStartingY = -125;

}

void VipView::Show(Callback onCloseCallback)
{
    _onCloseCallback = std::move(onCloseCallback);
    AdVisibilityBanManager::AddBanOnBanners(_vipPopupAdBan);
    // Set before the object is activated, so that it never appears at full strength or in its
    // final place first.
    _parts.popupCanvasGroup->SetAlpha(0);
    _parts.popupCanvasGroup->SetInteractable(false);
    Ui::RectTransform::Of(*_parts.popupAnimatingObject).SetAnchoredPosition({0, AnimationStartingY});
    Owner()->SetActive(true);
    Animate(0, 1, [this] { _parts.popupCanvasGroup->SetInteractable(true); });
    // Runs as the fade begins, not when it ends, so the texts are fresh while the popup appears.
    OnShown();
}

void VipView::Hide(bool instant)
{
    AdVisibilityBanManager::RemoveBanOnBanners(_vipPopupAdBan);
    _parts.popupCanvasGroup->SetInteractable(false);
    if (instant)
        FinishHiding();
    else
        Animate(AnimationStartingY, 0, [this] { FinishHiding(); });
}

void VipView::Animate(float y, float alpha, Callback onFaded)
{
    // A Hide during Show, or the reverse, would otherwise leave two tweens pulling at the same
    // values.
    _slide.Kill();
    _fade.Kill();
    _slide = Tweens::AnchoredMoveY(Ui::Node(_parts.popupAnimatingObject), y, FadeTime).SetUnscaled();
    _fade = Tweens::Fade(_parts.popupCanvasGroup, alpha, FadeTime).SetUnscaled().OnComplete(std::move(onFaded));
}

void VipView::FinishHiding()
{
    Owner()->SetActive(false);
    // Emptying the member first makes the callback run once at most, and lets it call Show with a
    // new callback that is not wiped afterwards.
    if (const Callback onClose = std::exchange(_onCloseCallback, {}))
        onClose();
}

}
