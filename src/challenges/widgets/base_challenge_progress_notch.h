#pragma once

#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/node.h"
#include "ui_toolkit/panels/panel_state_listener.h"

namespace Tumbletile
{

class CircularProgressBar;

namespace Ui
{
class CanvasGroup;
class Image;
class LayoutElement;
}

/// A challenge's progress as a small ring on another panel. It takes no room while the challenge is not active.
class BaseChallengeProgressNotch : public Component, public IPanelStateListener
{
public:
    struct Parts
    {
        Ref<Ui::CanvasGroup> canvasGroup;
        Ref<Ui::LayoutElement> layoutElement;
        Ref<CircularProgressBar> circularProgressBar;
        Ref<Ui::Image> collectableImage;
    };

    void ForceUpdate() { UpdateProgressValue(); }
    bool IsVisible() const { return _isVisible; }

    void BeforeShowPanel() final { UpdateProgressValue(); }
    void AfterShowPanel() final {}
    void BeforeClosePanel() final {}
    void AfterClosePanel() final {}

    void OnStart() override { UpdateProgressValue(); }

protected:
    explicit BaseChallengeProgressNotch(Parts parts) : _parts(std::move(parts)) {}

    virtual bool IsChallengeActive() const = 0;
    virtual Sprite GetChallengeCollectableSprite() const = 0;
    virtual int CurrentValue() const = 0;
    virtual int RequiredValue() const = 0;
    virtual void UpdateProgressValue();

private:
    void SetVisibility(bool visible);

    Parts _parts;
    bool _isVisible = false;
};

/// What a notch is drawn with: a ring round the collectable, and a countdown under it.
struct NotchFrame
{
    /// The notch's component goes here.
    Ui::Node root;
    BaseChallengeProgressNotch::Parts parts;
    Ref<Ui::Label> timeRemainingText;
};

NotchFrame BuildNotchFrame(Ui::Node parent, std::string name, Color ringColor);

}
