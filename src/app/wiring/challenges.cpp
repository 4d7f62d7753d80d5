/*
 * Ties the challenges, events and sales to the game: one function names the settings class of
 * each, the other builds their controllers. The first is reached through a pointer registered
 * during static initialization and runs as the game configuration is read; the second runs when
 * the home scene is built. Both lists name the same thirteen features in the same order, so a new
 * feature with its own settings class needs a line in each.
 */
#include "app/wiring/challenges.h"

#include "challenges/daily/daily_reward_properties.h"
#include "challenges/daily/daily_reward_templates.h"
#include "challenges/tournament/tournament_properties.h"
#include "challenges/tournament/tournament_templates.h"
#include "challenges/weekly/weekly_challenges_properties.h"
#include "challenges/weekly/weekly_templates.h"
#include "events/car_race/car_race_properties.h"
#include "events/car_race/car_race_templates.h"
#include "events/fortune_wheel/fortune_wheel_properties.h"
#include "events/fortune_wheel/fortune_wheel_templates.h"
#include "events/gem_challenge/gem_challenge_properties.h"
#include "events/gem_challenge/gem_templates.h"
#include "events/jigsaw/jigsaw_properties.h"
#include "events/jigsaw/jigsaw_templates.h"
#include "events/renovate/renovate_properties.h"
#include "events/renovate/renovate_templates.h"
#include "events/river/river_adventure_properties.h"
#include "events/river/river_templates.h"
#include "metagame/config/game_configuration.h"
#include "store/endless_sale/endless_sale_properties.h"
#include "store/endless_sale/endless_sale_template.h"
#include "store/no_ads/no_ads_properties.h"
#include "store/no_ads/no_ads_template.h"
#include "store/pick_one_sale/pick_one_sale_properties.h"
#include "store/pick_one_sale/pick_one_sale_template.h"
#include "store/puzzle_sale/puzzle_sale_properties.h"
#include "store/puzzle_sale/puzzle_sale_template.h"

namespace Tumbletile
{

namespace
{

// Registers the function while the program's globals are initialized. Only its address is passed
// on, so no settings are touched yet. The comma operator drops the call's result and yields true,
// which gives the constant a value; the constant itself is not read, hence the attribute.
[[maybe_unused]] const bool declaresChallengeProperties =
    (GameConfiguration::DeclareLinkClasses(&DeclareChallengeProperties), true);

}

void DeclareChallengeProperties(const GameConfiguration& game)
{
    // One line for each challenge whose settings are a class of its own.
    game.weeklyProperties.ReadAs<WeeklyChallengesProperties>();
    game.tournamentProperties.ReadAs<TournamentProperties>();
    game.dailyProperties.ReadAs<DailyRewardProperties>();
    game.gemProperties.ReadAs<GemChallengeProperties>();
    game.fortuneWheelProperties.ReadAs<FortuneWheelProperties>();
    game.carRaceProperties.ReadAs<CarRaceProperties>();
    game.riverProperties.ReadAs<RiverAdventureProperties>();
    game.jigsawProperties.ReadAs<JigsawProperties>();
    game.renovateProperties.ReadAs<RenovateProperties>();
    game.noAdsSaleProperties.ReadAs<NoAdsProperties>();
    game.puzzleSaleProperties.ReadAs<PuzzleSaleProperties>();
    game.pickOneSaleProperties.ReadAs<PickOneSaleProperties>();
    game.endlessSaleProperties.ReadAs<EndlessSaleProperties>();
}

// Calls inside braces are evaluated from left to right, which is what makes the order hold: the
// weekly challenge first, the endless sale last. Only the weekly challenge takes the booster
// panel. The no-ads, pick-one and endless offers take the canvas alone, so they get no home screen
// from here.
std::vector<Ref<BaseChallengeController>> BuildChallenges(Ui::Node canvas, const Ref<HomeScreenPanel>& home,
                                                          const Ref<BoosterPanel>& boosterPanel)
{
    // One line for each challenge. They start in this order, and the panels of a later one lie on top.
    return {
        BuildWeeklyChallenge(canvas, home, boosterPanel),
        BuildTournament(canvas, home),
        BuildDailyReward(canvas, home),
        BuildGemChallenge(canvas, home),
        BuildFortuneWheel(canvas, home),
        BuildCarRace(canvas, home),
        BuildRiverAdventure(canvas, home),
        BuildJigsaw(canvas, home),
        BuildRenovate(canvas, home),
        BuildNoAdsOffer(canvas),
        BuildPuzzleSale(canvas, home),
        BuildPickOneSale(canvas),
        BuildEndlessSale(canvas),
    };
}

}
