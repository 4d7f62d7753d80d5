#pragma once

#include "ads/bans/ad_visibility_ban.h"
#include "engine/tween/tween.h"
#include "engine/ui/node.h"
#include "store/vip/vip_ui.h"

namespace Tumbletile
{

/// What the three VIP popups share: they fade and slide in on real time, and keep the banners away. It sits on the
/// popup's own canvas, which is inactive while the popup is closed.
class VipView : public Component
{
public:
    using Callback = std::function<void()>;

    struct Parts
    {
        Ref<Ui::CanvasGroup> popupCanvasGroup;
        Ref<SceneObject> popupAnimatingObject;
    };

    virtual void Setup(const VipViewContext& context) = 0;

    /// The callback runs once, when the popup has closed.
    void Show(Callback onCloseCallback);
    void Hide(bool instant);

    void OnCreate() override { Hide(true); }

protected:
    explicit VipView(Parts parts) : _parts(std::move(parts)) {}

    /// Runs as a show starts.
    virtual void OnShown() {}

private:
    void Animate(float y, float alpha, Callback onFaded);
    void FinishHiding();

    Parts _parts;
    Tween _slide;
    Tween _fade;
    AdVisibilityBan _vipPopupAdBan{"On VIP Popup"};
    Callback _onCloseCallback;
};

}
