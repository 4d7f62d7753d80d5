#pragma once

#include "engine/scene/component.h"
#include "runtime/task.h"

#include <functional>
#include <vector>

namespace Tumbletile
{

class LevelBadgeView;
class PlayButtonText;

namespace Ui
{
class Button;
class RectTransform;
}

/// What every play button is made of.
struct PlayButtonParts
{
    Ref<PlayButtonText> playButtonText;
    Ref<LevelBadgeView> levelBadge;
    Ref<Ui::Button> playButton;
    std::vector<Ref<Ui::RectTransform>> boundaries;
    Ref<SceneObject> rewardAnimationParticles;
    /// The place among its siblings that `Initialize` gives it; negative to stay.
    int overrideSiblingIndex = -1;
};

/// The big button that starts the next level. The home screen and the results screen each own one.
class APlayButton : public Component
{
public:
    virtual void Initialize(std::function<void()> onPressPlay);
    virtual void SetupBeforeShow();
    virtual Task<> AnimationAfterShow();

    void SetInteractable(bool interactable);

    /// No window, popup or other page lies over it, locked or not.
    bool IsUncovered() const;

    /// The columns of challenge buttons keep off these.
    const std::vector<Ref<Ui::RectTransform>>& Boundaries() const { return _parts.boundaries; }

    /// Where reward icons fly to.
    const Ref<SceneObject>& RewardAnimationParticles() const { return _parts.rewardAnimationParticles; }

protected:
    explicit APlayButton(PlayButtonParts parts) : _parts(std::move(parts)) {}

    PlayButtonParts _parts;
};

}
