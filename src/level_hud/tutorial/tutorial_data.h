#pragma once

#include "metagame/goods/inventory_item_id.h"
#include "metagame/progression/data_persistable.h"

namespace Tumbletile
{

class InventoryManager;
class TutorialStep;

/// The player's progress through the tutorials. The data hub owns it.
class TutorialData final : public IDataPersistable
{
public:
    static constexpr const char* TutorialDataCacheKey = "tutorial-data";

    explicit TutorialData(InventoryManager& inventoryManager) : _inventoryManager(inventoryManager) {}

    /// Every step of the game is complete.
    bool IsTutorialCompleted() const;
    bool IsStepCompleted(const InventoryItemId& item) const;
    bool IsStepCompletedOrExceedsConfiguredLevel(const InventoryItemId& item) const;

    /// These three store what they complete.
    void CompleteStep(TutorialStep& step);
    void OnCompleteStepForInventoryItem(const InventoryItemId& item);
    void DebugCompleteAllTutorial();

    void Save() override;
    void Load() override;

private:
    InventoryManager& _inventoryManager;
};

}
