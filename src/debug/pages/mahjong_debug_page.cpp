/*
 * Fills a debug page with one toggle and a column of buttons for the tile game. Each handler is
 * static and keeps no state in the page: it passes the call on to the floating pages, the level
 * data manager or the raycast logic that picks tiles. The input radius and the ray setup therefore
 * live outside the page and keep their values when it goes away.
 */
#include "debug/pages/mahjong_debug_page.h"

#include "debug/floating/debug_floating_page.h"
#include "engine/scene/world.h"
#include "foundation/logging/debug.h"
#include "runtime/format.h"
#include "tile_match/level_data/krl_data_manager.h"
#include "tile_match/pile_2d/input/triple_match_raycast_logic.h"

namespace Tumbletile
{

namespace
{

constexpr float RadiusStep = 0.01f;

// The radius is a static value of the raycast logic, so a change applies at once and adds up over
// presses: from 0.30, two steps up give 0.32. The new value is logged because the page has no row
// for it.
void ChangeRadius(float change)
{
    TripleMatchRaycastLogic::InputCircleOverlapRadius += change;
    Debug::Log("Current radius: " + ToText(TripleMatchRaycastLogic::InputCircleOverlapRadius));
}

}

void MahjongDebugPage::OnStart()
{
    AddToggle("Open Debug Functions in GameView", false, &MahjongDebugPage::OpenDebugFunctions);
    AddButton("Complete all levels except last one", &MahjongDebugPage::CompleteAllLevels, "CompleteAllLevels");
    AddButton("Deserialize CustomProgression And Log Time", &MahjongDebugPage::DeserializeCustomProgression,
              "DeserializeCustomProgression");
    AddButton("Decompress Current Level And Log Time", &MahjongDebugPage::DeserializeCurrentLevelFromCustomProgression,
              "DeserializeCurrentLevelFromCustomProgression");
    AddButton("Increase Input Radius", &MahjongDebugPage::IncreaseRadius, "IncreaseRadius");
    AddButton("Decrease Input Radius", &MahjongDebugPage::DecreaseRadius, "DecreaseRadius");
    AddButton("Set Rays To Default Number", &MahjongDebugPage::SetRaysToDefaultNumber, "SetRaysToDefaultNumber");
    AddButton("Set Rays To Few", &MahjongDebugPage::SetRaysToFew, "SetRaysToFew");
    AddButton("Set Rays To Very Few", &MahjongDebugPage::SetRaysToVeryFew, "SetRaysToVeryFew");
}

void MahjongDebugPage::OpenDebugFunctions(bool visible)
{
    // Inactive objects must be part of the search, or a page that was hidden by deactivation could
    // not be found to be shown again.
    for (const auto& page : World::FindAll<DebugFloatingPage>(Inactive::Include))
        page->SetVisible(visible);
}

void MahjongDebugPage::DeserializeCustomProgression()
{
    KrlDataManager::Get()->DebugDeserializeCustomProgressionAndLog();
}

void MahjongDebugPage::DeserializeCurrentLevelFromCustomProgression()
{
    KrlDataManager::Get()->DebugDecompressCurrentLevel();
}

void MahjongDebugPage::IncreaseRadius()
{
    ChangeRadius(RadiusStep);
}

void MahjongDebugPage::DecreaseRadius()
{
    ChangeRadius(-RadiusStep);
}

void MahjongDebugPage::SetRaysToDefaultNumber()
{
    // The three ray buttons choose between presets of the same shared instance, so the last one
    // pressed is in force.
    TripleMatchRaycastLogic::Instance()->SetDefaultRaycastConfig();
}

void MahjongDebugPage::SetRaysToFew()
{
    TripleMatchRaycastLogic::Instance()->SetFewRaysConfig();
}

void MahjongDebugPage::SetRaysToVeryFew()
{
    TripleMatchRaycastLogic::Instance()->SetVeryFewRaysConfig();
}

}
