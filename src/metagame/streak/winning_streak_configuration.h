#pragma once

#include "engine/assets/asset_link.h"
#include "engine/scene/template.h"
#include "metagame/streak/winning_streak_behaviour.h"

namespace Tumbletile
{

class TutorialStep;

/// When the winning streak unlocks, which rule it follows and which panels explain it.
class WinningStreakConfiguration : public DataAsset
{
public:
    bool isEnabled = true;
    int unlockLevel = 0;
    Ref<AWinningStreakBehaviour> winningStreakBehaviour;

    /// The amounts that the panels show.
    std::vector<ItemStreakProperty> streakProperties;

    /// Runs from the win that unlocks the streak until a panel has explained it.
    AssetLink<TutorialStep> streakInfoTutorialStep;

    /// The view hub instantiates those that are set. Each listens for its own request.
    Template<Component> winningStreakActivationPanelTemplate;
    Template<Component> winningStreakInfoPanelTemplate;

    /// The file holds either a "tierRule" or a "levelRule", which also decides the panels.
    void Fields(JsonFields& field);

private:
    std::shared_ptr<AWinningStreakBehaviour> _rule;
};

}
