#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "events/river/river_adventure_data_manager.h"
#include "runtime/task.h"
#include "ui_toolkit/pool/pooled_template.h"

namespace Tumbletile
{

namespace Ui
{
class CanvasGroup;
class Image;
class Label;
class ScrollView;
}

class RiverAdventureIsland;

/// Where a scroll view's content shows the target as near to the middle as its ends allow, without moving it there.
Vector2 PositionCentering(Ui::ScrollView& view, const Ref<SceneObject>& target);

/// The splash where a token fell into the river. It returns itself to the pool when it has played.
class RiverAdventureDeathSplash final : public Component
{
public:
    void OnEnable() override;
};

/// A token on the river: an entrant's colour and name. Tokens come from a pool and go back to it.
class RiverAdventureBot final : public Component
{
public:
    struct Wiring
    {
        PooledTemplate<RiverAdventureDeathSplash> deathSplash;
        Ref<Ui::Image> myImage;
        Ref<Ui::Label> myName;
        Ref<Ui::CanvasGroup> canvasGroup;
        /// Shown on the player's token only.
        Ref<SceneObject> playerRing;
        /// The name's first letter, on the disc.
        Ref<Ui::Label> initialText;
        Ref<SceneObject> nameTag;
        /// Otherwise only the player's token shows its name.
        bool alwaysShowName = false;
    };

    explicit RiverAdventureBot(Wiring wiring) : _ui(std::move(wiring)) {}

    void SetData(RiverBot data);
    const RiverBot& GetData() const { return _data; }
    /// At once, hidden, on the slot.
    void PlaceBot(const Ref<SceneObject>& slot);
    /// Hops to the slot in an arc `extraHeight` higher than usual, after `index` hundredths of a second.
    Task<> MoveBot(Ref<SceneObject> slot, float index, float extraHeight);
    /// Falls into the river at the death point and splashes there.
    Task<> KillBot(Ref<SceneObject> deathPoint, Ref<SceneObject> island);
    void StopAnimations();
    void PoolThis();
    void OnEnable() override { StopAnimations(); }
    void OnDisable() override { StopAnimations(); }

private:
    Wiring _ui;
    RiverBot _data;
};

/// An island of the river with its slots for tokens and the points in the water where falling tokens land.
class RiverAdventureIsland : public Component
{
public:
    struct Wiring
    {
        Ref<SceneObject> islandObject;
        /// Slot 0 is the player's.
        std::vector<Ref<SceneObject>> listOfPositions;
        std::vector<Ref<SceneObject>> islandDeathPoints;
        /// The island's picture, which sinks and surfaces.
        Ref<SceneObject> anim = {};
        Ref<SceneObject> chest = {};
    };

    explicit RiverAdventureIsland(Wiring wiring) : _island(std::move(wiring)) {}

    void ShowHide(bool show);
    /// With its sound; the picture goes under.
    void Sink();
    void Surface();
    bool IsSinked() const { return _isSinked; }
    void ToggleChest(bool isOn);
    const std::vector<Ref<SceneObject>>& GetPositions() const { return _island.listOfPositions; }
    const std::vector<Ref<SceneObject>>& GetDeathPoints() const { return _island.islandDeathPoints; }

private:
    Wiring _island;
    bool _isSinked = false;
};

/// A checkpoint's boat: its seats, and the way it sails off with the tokens that leave.
class RiverAdventureMovingBoat final : public RiverAdventureIsland
{
public:
    struct Wiring
    {
        RiverAdventureIsland::Wiring island;
        Ref<SceneObject> boatEndPoint;
        Ref<SceneObject> boatToMove;
    };

    explicit RiverAdventureMovingBoat(Wiring wiring) : RiverAdventureIsland(wiring.island), _ui(std::move(wiring)) {}

    /// Sails to its end point, returns the tokens to the pool and hides.
    Task<> MoveBoat(std::vector<Ref<RiverAdventureBot>> tokens);

private:
    Wiring _ui;
};

/// The numbered disc beside an island, in the reached or the unreached colours.
class RiverAdventureTierCircle final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Image> mainImage;
        Ref<Ui::Image> shadowImage;
        Color unReachedColor;
        Color unReachedColorShadow;
        Color reachedColor;
        Color reachedColorShadow;
    };

    explicit RiverAdventureTierCircle(Wiring wiring) : _ui(std::move(wiring)) {}

    /// True for a circle beyond the player's island.
    void SetView(bool unreached);
    Task<> MoveToReached();

private:
    Wiring _ui;
};

/// The river's scroll view, which moves by sections: the start, the first and the second checkpoint.
class RiverAdventureScroll final : public Component
{
public:
    struct Wiring
    {
        Ref<SceneObject> blocker;
        Ref<Ui::ScrollView> scrollRect;
        Ref<SceneObject> startingIsland;
        Ref<SceneObject> checkpoint1;
        Ref<SceneObject> checkpoint2;
    };

    explicit RiverAdventureScroll(Wiring wiring) : _ui(std::move(wiring)) {}

    static int SectionOf(int islandIndex) { return islandIndex < 7 ? 0 : islandIndex < 14 ? 1 : 2; }
    void SnapToPosition(int islandIndex) { SnapToPosition(SectionAnchor(islandIndex)); }
    void SnapToPosition(const Ref<SceneObject>& target);
    Task<> ScrollToSection(int islandIndex, float changedSpeed);
    Task<> ScrollToPosition(Ref<SceneObject> target, float changedSpeed);
    /// Where the content shows the target, within its ends.
    Vector2 GetNewAnchoredPos(const Ref<SceneObject>& target) const;
    /// True turns the blocker on.
    void DisableScrolling(bool enable);

private:
    const Ref<SceneObject>& SectionAnchor(int islandIndex) const;

    Wiring _ui;
    Ref<SceneObject> _previousPosToScroll;
};

/// The counters over the river: the island reached and the entrants still in the race.
class RiverAdventureHeader final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Label> levelText;
        Ref<Ui::Label> playerText;
    };

    explicit RiverAdventureHeader(Wiring wiring) : _ui(std::move(wiring)) {}

    void SeLevelText(int level);
    void SetPlayersText(int players);
    Task<> AnimatePlayersText(int currentPlayers);

private:
    Wiring _ui;
    int _playersAmount = 0;
};

}
