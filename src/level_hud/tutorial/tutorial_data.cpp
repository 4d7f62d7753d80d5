#include "level_hud/tutorial/tutorial_data.h"

#include "engine/storage/prefs.h"
#include "level_hud/tutorial/tutorial_step.h"
#include "metagame/config/game_configuration.h"
#include "metagame/goods/inventory_manager.h"
#include "metagame/hub/data_manager.h"
#include "runtime/json.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

const std::vector<AssetLink<TutorialStep>>& AllSteps()
{
    return GameConfiguration::Get().tutorialStepsOfGame;
}

}

bool TutorialData::IsTutorialCompleted() const
{
    return std::ranges::all_of(AllSteps(), [](const auto& step) { return step->isTutorialComplete; });
}

bool TutorialData::IsStepCompleted(const InventoryItemId& item) const
{
    return _inventoryManager.IsTutorialCompleteForItem(item);
}

bool TutorialData::IsStepCompletedOrExceedsConfiguredLevel(const InventoryItemId& item) const
{
    return IsStepCompleted(item) ||
           DataManager::Get()->GlobalLevelIndex() > _inventoryManager.GetLevelToShowTutorialForItem(item);
}

void TutorialData::CompleteStep(TutorialStep& step)
{
    step.isTutorialComplete = true;
    step.Save();
    // A launch reads the steps' records only where this one marks that there is progress, so a game that ends before
    // the data hub's next save would otherwise teach the step again.
    Prefs::SetString(TutorialDataCacheKey, "{}");
}

void TutorialData::OnCompleteStepForInventoryItem(const InventoryItemId& item)
{
    if (IsStepCompleted(item))
        return;
    _inventoryManager.SetItemTutorialToCompleted(item);
    Save();
}

void TutorialData::DebugCompleteAllTutorial()
{
    for (const auto& step : AllSteps())
        CompleteStep(*step);
}

void TutorialData::Save()
{
    for (const auto& step : AllSteps())
        step->Save();
    Prefs::SetString(TutorialDataCacheKey, "{}");
    Prefs::Save();
}

void TutorialData::Load()
{
    // The record only marks that there is progress; the steps' own records carry it. A damaged record still marks it.
    if (!Prefs::HasKey(TutorialDataCacheKey))
    {
        for (const auto& step : AllSteps())
            step->isTutorialComplete = false;
        return;
    }
    const auto record = Json::TryParse(Prefs::GetString(TutorialDataCacheKey));
    if (record && record->IsNull())
        return;
    for (const auto& step : AllSteps())
        step->Load();
}

}
