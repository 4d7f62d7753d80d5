#pragma once

#include "drive/sight.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "level_hud/tutorial/tutorial_data.h"
#include "metagame/hub/data_manager.h"
#include "scenes/home/home_screen_panel.h"
#include "scenes/revive/a_revive_panel.h"
#include "support/game_test.h"

#include <string>
#include <vector>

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

    /// Opens the booster panel of the next level from the home screen, as a player does, past its lesson if it has
    /// one.
    void OpenBoosterPanel()
    {
        Tap("PlayButton");
        Until("BoosterPlayButton");
        RunSeconds(1);
        // The lessons ask for the first booster, and at the next opening for the second, before anything else.
        if (Shows("TutorialMessage"))
            Tap(Sight::TapPoint("Booster1Toggle") ? "Booster1Toggle" : "Booster2Toggle");
        RunSeconds(1);
    }

    /// Opens the next level from the home screen through the booster panel.
    void OpenNextLevel()
    {
        OpenBoosterPanel();
        Tap("BoosterPlayButton");
        RunSeconds(3);
    }

    /// The page of that kind in the give-up box that the revive offer on the screen has built; empty without one.
    template <class Page>
    static Ref<Page> RevivePage()
    {
        const auto revive = World::Find<ARevivePanel>();
        if (!revive)
            return {};
        for (const auto& page : World::FindAll<Page>(Inactive::Include))
        {
            if (page->Owner()->IsChildOf(revive->Owner()))
                return page;
        }
        return {};
    }

    static DataManager& Hub() { return *DataManager::Get(); }
    static HomeScreenPanel& Home() { return *World::Find<HomeScreenPanel>(); }

    /// The texts shown under an object.
    static std::vector<std::string> TextsUnder(const std::string& name)
    {
        std::vector<std::string> texts;
        for (const auto& label : World::FindAll<Ui::Label>())
        {
            for (Ref<SceneObject> above = label->Owner(); above; above = above->Parent())
                if (above->Name() == name)
                {
                    texts.push_back(label->Text());
                    break;
                }
        }
        return texts;
    }

    static void SetAmount(const char* itemKey, int amount)
    {
        Hub().DebugChangeInventoryItemAmount(itemKey, amount - Hub().GetInventoryAmountOf(itemKey));
    }
};

}
