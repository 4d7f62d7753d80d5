#pragma once

#include "../challenges/tournament_test.h"
#include "app_core/data/inventory.h"
#include "device/settings.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "metagame/rewards/base_reward.h"
#include "scenes/home_test.h"
#include "store/catalogue/store_utility.h"
#include "store/market/market_manager.h"

namespace Tumbletile
{

/// The coins among the goods.
inline int CoinsIn(const RewardList& rewards)
{
    int coins = 0;
    for (const BaseReward& reward : rewards)
    {
        for (const auto& content : reward.rewardContents)
            coins += content.itemIdToReward.itemId == "coins" ? content.rewardAmount : 0;
    }
    return coins;
}

/// The game on its home screen, with the market ready.
class StoreTest : public HomeTest
{
protected:
    void LaunchWithMarket(int level = 14)
    {
        LaunchAtHome(level);
        RunUntil(StoreUtility::IsReady, "the market");
    }

    /// A player at the level with the day's gift seen, on what `store` writes before the launch, at home and, when
    /// asked, with the market ready.
    void LaunchPrepared(int level, bool market, const std::function<void()>& store)
    {
        OpenData();
        SetDailyGiftSeen(Options().now);
        store();
        if (market)
            LaunchWithMarket(level);
        else
            LaunchAtHome(level);
    }

    /// With the data of an earlier launch.
    void Relaunch()
    {
        LaunchGame();
        GoHome();
        RunSeconds(1);
    }

    void SetDevice(const std::string& json)
    {
        OpenData();
        DataFolder::Write("device.json", json);
    }

    /// Taps it if it comes within a few seconds.
    bool TapIfShown(const std::string& name, double seconds = 3)
    {
        if (!TryRunUntil([&] { return Sight::TapPoint(name).has_value(); }, seconds))
            return false;
        Tap(name);
        return true;
    }

    /// Taps a button, after scrolling it into view if it is on a list.
    void ScrollAndTap(const std::string& name)
    {
        RunSeconds(0.5);
        for (const auto& list : World::FindAll<Ui::ScrollView>())
        {
            for (const auto& button : list->Owner()->GetAllInChildren<Ui::Button>())
            {
                if (list->Vertical() && button->Owner()->Name() == name)
                    list->CenterOn(button->Transform());
            }
        }
        Tap(name);
    }

    /// Taps a product's button, and then Buy on the store's sheet.
    void Buy(const std::string& button)
    {
        ScrollAndTap(button);
        Tap("SheetBuy");
        RunFrames(3);
    }

    static IMarket& Market() { return *MarketManager::Instance()->Market(); }
    static int Coins() { return Hub().GetInventoryAmountOf("coins"); }
    static int ServiceItems(const std::string& id) { return MainLib::Inventory::Instance()->GetItemsCount(id); }
};

}
