#pragma once

#include "engine/math/vector.h"
#include "runtime/ref.h"

#include <functional>
#include <optional>

namespace Tumbletile
{

namespace TripleMatch2D
{
class TileView;
}

/// Turns a press, a drag and a release into a tap on the tile that is under the finger at the end, and outlines that
/// tile meanwhile. The pile owns it.
class APlatformInputTileSystem : public Tracked
{
public:
    using Tile = Ref<TripleMatch2D::TileView>;
    using BeginTouchAction = std::function<Tile(Vector2 screenPoint)>;
    using EndTouchAction = std::function<void(Tile)>;

    APlatformInputTileSystem(BeginTouchAction beginTouchAction, EndTouchAction endTouchAction);

    void Tick();
    void ResetCurrentTileView();

    /// Taps the tile, as a release over it does.
    void InvokeTileClickedActions(Tile tile);

    static bool IsPointerOverUIElement();

protected:
    /// The first and the last give the screen point while it is so.
    virtual std::optional<Vector2> CheckTouchDown() const = 0;
    virtual bool Released() const = 0;
    virtual std::optional<Vector2> Dragging() const = 0;

private:
    void ReleaseFlow();
    void DragFlow(Vector2 point);
    void Grab(const Tile& tile);

    BeginTouchAction _beginTouchAction;
    EndTouchAction _endTouchAction;
    Tile _currentTileView;
    bool _touching = false;
};

/// Follows a single finger.
class MobileInputTileSystem final : public APlatformInputTileSystem
{
public:
    using APlatformInputTileSystem::APlatformInputTileSystem;

protected:
    std::optional<Vector2> CheckTouchDown() const override;
    bool Released() const override;
    std::optional<Vector2> Dragging() const override;
};

/// Follows the primary mouse button.
class EditorInputTileSystem final : public APlatformInputTileSystem
{
public:
    using APlatformInputTileSystem::APlatformInputTileSystem;

protected:
    std::optional<Vector2> CheckTouchDown() const override;
    bool Released() const override;
    std::optional<Vector2> Dragging() const override;
};

}
