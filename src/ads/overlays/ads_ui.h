#pragma once

#include "engine/scene/template.h"

namespace Tumbletile
{

class BlockerActivator;

/// The two overlays of the full-screen ads, which outlive the scenes: the interaction blocker, and the loading screen
/// of a fast ad.
class AdsUi
{
public:
    /// The first template is empty when there are no fast ads.
    AdsUi(const Template<SceneObject>& loadingScreen, const Template<SceneObject>& interactionBlocker);

    void ShowLoadingScreen() const;
    void HideLoadingScreen() const;
    void ShowBlocker(std::function<void()> onTap) const;
    void HideBlocker() const;

    const Ref<BlockerActivator>& Blocker() const { return _blockerActivator; }

private:
    Ref<SceneObject> _loadingScreen;
    Ref<BlockerActivator> _blockerActivator;
};

}
