#pragma once

#include "engine/scene/component.h"

namespace Tumbletile
{
class SpriteRenderer;
class TilesScriptablesDatabase;
}

namespace Tumbletile::Tester
{

class DistributionInfoView;
class TesterTile;

/// A solver tile on the screen, marked once it has been played.
class TesterTileView : public Component
{
public:
    struct Wiring
    {
        Ref<SpriteRenderer> sRenderer;
        Ref<SceneObject> mark;
        Ref<TilesScriptablesDatabase> spriteDatabase;
    };

    explicit TesterTileView(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Links the view and the tile both ways, and shows the tile's kind. The tile must outlive the link.
    void SetTile(TesterTile& tile, Ref<DistributionInfoView> viewManager, int layer);
    void Mark();

    TesterTile* Tile() const { return _tile; }
    const Ref<DistributionInfoView>& ViewManager() const { return _viewManager; }

private:
    Wiring _wiring;
    TesterTile* _tile = nullptr;
    Ref<DistributionInfoView> _viewManager;
};

}
