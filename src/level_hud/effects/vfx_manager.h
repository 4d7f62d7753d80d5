#pragma once

#include "engine/scene/template.h"
#include "foundation/singletons/singleton_behaviour_with_get.h"

#include <vector>

namespace Tumbletile
{

class ObjectPooler;
class OverlayWhiteImage;

namespace Ui
{
class Node;
}

/// Strikes tiles with lightning bolts.
class VFXManager final : public SingletonBehaviourWithGet<VFXManager>
{
public:
    using Action = std::function<void()>;
    using Tiles = std::vector<Ref<SceneObject>>;

    struct Wiring
    {
        Template<OverlayWhiteImage> overlayWhiteImageTemplate;
        Ref<ObjectPooler> lightningBoltPool;
        Ref<ObjectPooler> superLightningBoltPool;
        Ref<ObjectPooler> lightningExplosionPool;
    };

    explicit VFXManager(Wiring wiring) : _parts(std::move(wiring)) {}

    /// One silent bolt. `onClimax` runs exactly once, shortly after the strike.
    void ActivateLightningBolt(Ref<SceneObject> tile, Action onClimax, bool superLightningBolt);

    /// One bolt after another; `onClimax` follows the last. The first form starts the second as a routine.
    void ActivateLightningBolt(Tiles tiles, Action onClimax, bool superLightningBolt);
    Task<> ActivateLightningBolts(Tiles tiles, Action onClimax, bool superLightningBolt);

    void OnCreate() override;

private:
    struct Strike
    {
        Ref<ObjectPooler> boltPool;
        Ref<SceneObject> bolt;
        Ref<SceneObject> explosion;
    };

    Strike StrikeTile(const Ref<SceneObject>& tile, bool superLightningBolt) const;
    Task<> Finish(std::vector<Strike> strikes, Action onClimax);

    Wiring _parts;
    Ref<OverlayWhiteImage> _overlayWhiteImage;
};

/// The canvas is an overlay.
Ref<VFXManager> BuildVfxManager(Ui::Node canvas);

}
