/*
 * Copies the tested progression into the level database: one row for each level first, then the
 * tags and the tiles, with each call awaited before the next starts. The migrate button stays
 * disabled for the whole run, and the database label shows first the target and then the outcome.
 */
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/logging/debug.h"
#include "tile_match/level_data/journeys/layered_progression.h"
#include "tile_match/level_data/layered/level_database.h"
#include "tile_match/level_data/tiles_scriptables_database.h"
#include "tools/leveldb/sql_database_controller.h"
#include "tools/tester/tester_controller.h"

// The tester's road into the level database.

namespace Tumbletile::Tester
{

Task<> TesterController::MigrateTestedLevels()
{
    using LevelDatabase::SqlDatabaseController;
    _wiring.migrateButton->SetInteractable(false);
    std::string outcome;
    // An exception from loading the settings, connecting or writing ends here as text for the
    // label, so the two lines after the handler run on both paths and the button comes back.
    try
    {
        const auto settings = LevelDatabase::ConnectionSettings::Load();
        _wiring.databaseText->SetText("Writing to " + settings.Describe());
        const auto client = std::make_shared<SqlDatabaseController>(settings);
        const auto tiles = TilesScriptablesDatabase::Get();
        int failed = 0;
        for (const auto& level : _progression->levels)
        {
            DatabaseLevel row;
            LevelScriptableExtensions::ToRecoverLevelDatabase(row, *level,
                                                              _settings.classifierInputConfig.JourneyName());
            // Failed statements are only added up and do not stop the loop. An exception does, and
            // levels already written are not undone here.
            failed += (co_await SqlDatabaseController::MigrateLevelToSqlDatabaseAsync(client, std::move(row))).failed;
        }
        failed += (co_await SqlDatabaseController::SetTagsInDatabaseAsync(client, tiles)).failed;
        failed += (co_await SqlDatabaseController::SetTilesInDatabaseAsync(client, tiles)).failed;
        outcome = Format("{0} levels, the themes and the kinds written; {1} statements failed",
                         _progression->levels.size(), failed);
    }
    catch (const std::exception& error)
    {
        Debug::LogException(error);
        outcome = std::string("Not written: ") + error.what();
    }
    _wiring.databaseText->SetText(outcome);
    _wiring.migrateButton->SetInteractable(true);
}

}
