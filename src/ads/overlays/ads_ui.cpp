/*
 * Creates the two overlays once, hidden and persistent, and then only switches them on and off.
 * Either may be missing, so every method tests its reference first and otherwise does nothing.
 */
#include "ads/overlays/ads_ui.h"

#include "ads/overlays/blocker_activator.h"
#include "engine/scene/scene_object.h"
#include "foundation/logging/debug.h"

namespace Tumbletile
{

AdsUi::AdsUi(const Template<SceneObject>& loadingScreen, const Template<SceneObject>& interactionBlocker)
{
    if (loadingScreen)
    {
        _loadingScreen = Instantiate(loadingScreen, nullptr);
        _loadingScreen->SetActive(false);
        _loadingScreen->MakePersistent();
    }

    const Ref<SceneObject> blocker = Instantiate(interactionBlocker, nullptr);
    _blockerActivator = blocker->Get<BlockerActivator>();
    // On this path the reference stays empty, so later blocker calls do nothing and an `onTap`
    // given to `ShowBlocker` is dropped. The loading screen made above still works.
    if (!_blockerActivator)
    {
        Debug::LogException(Exception("The InteractionBlocker needs to have a BlockerActivator component"));
        blocker->Destroy();
        return;
    }
    HideBlocker();
    blocker->MakePersistent();
}

void AdsUi::ShowLoadingScreen() const
{
    if (_loadingScreen)
        _loadingScreen->SetActive(true);
}

void AdsUi::HideLoadingScreen() const
{
    if (_loadingScreen)
        _loadingScreen->SetActive(false);
}

void AdsUi::ShowBlocker(std::function<void()> onTap) const
{
    if (_blockerActivator)
        _blockerActivator->Show(std::move(onTap));
}

void AdsUi::HideBlocker() const
{
    // False means that the stored tap action is discarded without running, since here the code and
    // not the player ends the blocker.
    if (_blockerActivator)
        _blockerActivator->Hide(false);
}

}
