#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/node.h"
#include "foundation/singletons/singleton_behaviour.h"

namespace Tumbletile
{

/// Covers the screen while a purchase is with the platform's store.
class StoreLoadingScreenController : public Singletons::SingletonBehaviour<StoreLoadingScreenController>
{
public:
    struct Wiring
    {
        Ref<SceneObject> loadingScreen;
        Ref<Ui::CanvasGroup> cGroup;
    };

    explicit StoreLoadingScreenController(Wiring wiring) : _wiring(std::move(wiring)) {}

    void ActivateScreen();
    void DeactivateScreen();

    /// Fades away after that many seconds.
    void ActivateAndAutoDisable(float time);

protected:
    void OnAwake() override { DeactivateScreen(); }

private:
    Wiring _wiring;
    Tween _fade;
};

Ref<StoreLoadingScreenController> BuildStoreLoadingScreen(Ui::Node parent);

}
