#pragma once

#include "drive/sight.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "level_hud/tutorial/tutorial_data.h"
#include "metagame/hub/data_manager.h"
#include "scenes/home/home_screen_panel.h"
#include "support/game_test.h"

namespace Tumbletile
{

/// The game of a player who has come some way, on its home screen.
class HomeTest : public GameTest
{
protected:
    void LaunchAtHome(int level)
    {
        OpenData();
        Prefs::SetInt(UserData::Data::GameDataCacheKey, level);
        LaunchGame();
        GoHome();
    }

    static DataManager& Hub() { return *DataManager::Get(); }
    static HomeScreenPanel& Home() { return *World::Find<HomeScreenPanel>(); }

    static void SetAmount(const char* itemKey, int amount)
    {
        Hub().DebugChangeInventoryItemAmount(itemKey, amount - Hub().GetInventoryAmountOf(itemKey));
    }
};

}
