#pragma once

#include "engine/assets/data_asset.h"
#include "engine/scene/template.h"
#include "metagame/segmentation/challenge_category.h"
#include "scenes/home/challenge_home_button_placement.h"
#include "scenes/results/challenge_results_button_placement.h"

namespace Tumbletile
{

class ChallengeShowButton;
class JsonFields;

/// The settings that every challenge, event and sale has. The two templates are set by the challenge's own builder;
/// without one there is no button on that screen.
class BaseChallengeProperties : public DataAsset
{
public:
    ChallengeCategory challengeCategory = ChallengeCategory::GAME_MODE;
    /// For the log.
    std::string challengeName;
    bool isEnabled = true;
    bool requireInternet = false;

    /// The level from which it is unlocked.
    int minimumLevel = 0;
    bool showAsLockedUnderMinLevel = false;

    Template<ChallengeShowButton> homeButtonTemplate;
    ChallengeHomeButtonPlacement homeButtonPlacement = ChallengeHomeButtonPlacement::Left;
    int homeButtonPriority = 0;
    Template<ChallengeShowButton> resultsButtonTemplate;
    ChallengeResultsButtonPlacement resultsButtonPlacement = ChallengeResultsButtonPlacement::Left;
    int resultsButtonPriority = 0;

    void UpdateStartingLevelFromRemoteConfig(int startingLevel) { minimumLevel = startingLevel; }
    void Fields(JsonFields& field);
};

}
