/*
 * Checks how cross-promotion games are obtained, sorted and handed out in turn, using lists whose
 * ids are single letters so that an order can be read as one word. Remote configuration is fetched
 * through the backend fixture, and installed games come from the device settings. The rotation is
 * tested with a provider whose list can be swapped or made to fail between two initializations of
 * the same module.
 */
#include "app_core/backend/remote_config.h"
#include "device/settings.h"
#include "engine/host/application.h"
#include "platform/cross_promotion/cross_promo.h"
#include "platform/cross_promotion/cross_promo_asset_database.h"
#include "support/game_backend_test.h"

namespace Tumbletile
{

namespace
{

using CrossPromoTest = BackendTest;

GameEntries Games(const std::vector<std::string>& ids)
{
    GameEntries games;
    for (const std::string& id : ids)
        games.push_back({.id = id});
    return games;
}

// Joins the ids without a separator, so A, C, D, B reads "ACDB". An entry with an empty id would
// leave no trace in it.
std::string IdsOf(const GameEntries& games)
{
    std::string ids;
    for (const GameEntry& game : games)
        ids += game.id;
    return ids;
}

// Serves whatever list is set at the moment; with none set it throws, as a provider that cannot
// load.
struct FixedProvider : IResourceProvider
{
    std::optional<GameEntries> games;

    GameEntries Entries() const override { return games ? *games : throw CrossPromoException("No games"); }
};

TEST_F(CrossPromoTest, RemoteConfigurationChoosesAndOrdersAndInstalledGamesComeLast)
{
    // The empty id and the game's own identifier are there to be dropped: neither appears in the
    // results.
    const GameEntries local = Games({"A", "", "B", Application::Identifier(), "C", "D"});
    const auto sorted = [&] { return IdsOf(RemoteConfigSortingProvider(RemoteConfig::Instance()).Sort(local)); };

    StartBackend();
    Device::Settings::SetFromText("installed_apps", R"(["B"])");
    EXPECT_EQ(sorted(), "ACDB");

    Fetch(R"({"cp_sorting_provider": {"B": true, "D": true, "X": true, "": true, "A": true, "C": false}})");
    // The true entries in their order are B, D, X, an empty id and A. X and the empty id lead to
    // no game, C is switched off, and the installed B moves to the end: "DAB".
    EXPECT_EQ(sorted(), "DAB");
}

TEST_F(CrossPromoTest, TheRotationGoesOnThroughANewListAndAFailedOne)
{
    const auto module = CrossPromo::CreateInstance();
    const auto provider = std::make_shared<FixedProvider>();
    const auto start = [&](std::optional<GameEntries> games) {
        provider->games = std::move(games);
        module->Initialize(provider, std::make_shared<AsIsSortingProvider>());
    };

    start(GameEntries());
    // An empty list is a valid one: the module is ready and simply has no entry to give.
    EXPECT_TRUE(module->Ready());
    EXPECT_FALSE(module->NextEntry());

    start(Games({"A", "B", "C"}));
    for (const char* id : {"A", "B", "C", "A"})
        EXPECT_EQ(module->NextEntry()->id, id);
    start(Games({"X", "Y", "Z"}));
    // Four calls on three games ended on the first, so the next position is the second. The new
    // list goes on from there with Y instead of starting at X.
    EXPECT_EQ(module->NextEntry()->id, "Y");

    start(std::nullopt);
    EXPECT_EQ(module->Status(), ModuleStatus::Error);
    // The failed start changes the status but keeps the last good list.
    EXPECT_EQ(IdsOf(module->Entries()), "XYZ");
}

TEST_F(CrossPromoTest, ARemoteIconCannotLeaveTheArtFolder)
{
    const auto load = [this](const std::string& folder, const std::string& icon) {
        Fetch(R"({"CPv2": {"ResourcesPath": ")" + folder + R"(", "Entries": [{"Id": "A", "IconName": ")" + icon +
              "\"}]}}");
        return RemoteConfigResourceProvider(RemoteConfig::Instance()).Entries();
    };

    StartBackend();
    // Nothing has been fetched yet, so the provider already throws in its constructor. The later
    // cases fetch first and throw for the path they name.
    EXPECT_THROW(RemoteConfigResourceProvider{RemoteConfig::Instance()}, CrossPromoException);
    EXPECT_TRUE(load("games", "comet_hop").at(0).icon);
    EXPECT_THROW(load("games", "../../art/logo"), CrossPromoException);
    EXPECT_THROW(load("../art", "logo"), CrossPromoException);
    EXPECT_THROW(load("games", "/etc/logo"), CrossPromoException);
}

TEST_F(CrossPromoTest, ADatabaseRefusesTheSameIdTwice)
{
    CrossPromoAssetDatabase database;
    ReadJson(Json::Parse(R"({"register": [{"Id": "A"}, {"Id": "A"}]})"), database);
    // Reading the JSON accepts the repeated id; it is refused when the database is enabled.
    EXPECT_THROW(database.OnEnable(), ArgumentException);
}

}

}
