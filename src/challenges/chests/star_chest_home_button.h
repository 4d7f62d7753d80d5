#pragma once

#include "challenges/chests/base_chest_home_button.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"

namespace Tumbletile
{

class CollectedItemAnimationHomeScreen;

/// The star chest's button, into which the stars of the latest wins fly.
class StarChestHomeButton final : public BaseChestHomeButton, public IHomeSynchronousAnimation
{
public:
    struct Wiring
    {
        Parts button;
        /// Where the "+3" appears, and where it flies to.
        Ref<SceneObject> startTarget;
        Ref<SceneObject> endTarget;
        Template<CollectedItemAnimationHomeScreen> collectedItemAnimationTemplate;
        Sprite collectableImage;
    };

    explicit StarChestHomeButton(Wiring wiring);

    void Initialize(Ref<ChestChallengeDataManager> challengeDataManager) override;
    Task<> AnimateSynchronous() override;

private:
    Wiring _ui;
    Ref<CollectedItemAnimationHomeScreen> _collectedItemAnimation;
};

}
