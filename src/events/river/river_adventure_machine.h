#pragma once

#include "engine/scene/component.h"
#include "events/river/river_adventure_data_manager.h"
#include "runtime/task.h"
#include "ui_toolkit/pool/pooled_template.h"

namespace Tumbletile
{

class RiverAdventureBot;
class RiverAdventureController;
class RiverAdventureHeader;
class RiverAdventureIsland;
class RiverAdventureMovingBoat;
class RiverAdventureScroll;
class RiverAdventureTierCircle;
class RiverAdventureViewWinner;
struct RiverColor;

/// The river behind the main and the ended panel: 22 islands, a circle for each, the boats of islands 7 and 14, and
/// a token for each entrant still in the race. It plays one step of the race at a time, from what the record holds.
class RiverAdventureMachine final : public Component
{
public:
    struct Wiring
    {
        Ref<RiverAdventureViewWinner> winnerView;
        Ref<RiverAdventureScroll> adventureScroll;
        Ref<RiverAdventureHeader> header;
        PooledTemplate<RiverAdventureBot> riverBotTemplate;
        Ref<RiverAdventureMovingBoat> boat7;
        Ref<RiverAdventureMovingBoat> boat14;
        std::vector<Ref<RiverAdventureIsland>> islands;
        std::vector<Ref<RiverAdventureTierCircle>> tierCircles;
        std::vector<RiverColor> botColors;
        std::vector<std::string> botNames;
    };

    /// Tokens beyond these on one island exist hidden.
    static constexpr int VisibleTokens = 27;

    explicit RiverAdventureMachine(Wiring wiring) : _ui(std::move(wiring)) {}

    void LoadData(bool /*haveInternet*/) { UpdateSavedEntries(); }
    void UpdateSavedEntries();
    /// A new field of rivals, stored.
    void CreateNewEntries();
    const RiverBot& GetPlayerData() const { return _riverBots.at(0); }
    const std::vector<RiverBot>& Entries() const { return _riverBots; }
    const std::vector<Ref<RiverAdventureBot>>& Tokens() const { return _riverBotObjects; }

    void ShowBotsOnBoard(int islandIndex);
    Task<> MoveBots(int lastVisitedIndex, int currentIslandIndex);
    Task<> KickPlayer(int lastVisited);
    void CheckCheckPoint(int currentIslandIndex);
    /// The record's part of a departure: the boat has gone, and its riders have left the record.
    void BoardBoat(int currentIslandIndex);
    /// The riders hop on and the boat sails away.
    Task<> CheckForBoats(int currentIslandIndex);
    /// Marks the boat gone and gives its seats.
    const std::vector<Ref<SceneObject>>& GetBoatPositions(int index);
    void SetBoatLeft(int index);
    RiverAdventureMovingBoat& GetCurrentBoat(int island) const;
    void DebugSnapToSection(int islandIndex);
    RiverAdventureScroll& Scroll() const { return *_ui.adventureScroll; }
    const Ref<RiverAdventureHeader>& Header() const { return _ui.header; }

private:
    Task<> Decide(int currentIslandIndex, bool stay);
    int SlotFor(int taken, int slots) const;

    Wiring _ui;
    std::vector<Ref<RiverAdventureBot>> _riverBotObjects;
    std::vector<RiverBot> _riverBots;
    std::vector<Ref<RiverAdventureBot>> _abandoningBots;
};

}
