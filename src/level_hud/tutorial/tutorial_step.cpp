#include "level_hud/tutorial/tutorial_step.h"

#include "runtime/json_record.h"
#include "metagame/storage/stored_json.h"

namespace Tumbletile
{

namespace
{

struct TutorialStepSaveData
{
    bool isTutorialComplete = false;

    void Fields(JsonFields& field) { field("IsTutorialComplete", isTutorialComplete); }
};

}

void TutorialStep::Save() const
{
    SaveStored(SaveKey(), TutorialStepSaveData{isTutorialComplete});
}

void TutorialStep::Load()
{
    if (const auto stored = LoadStored<TutorialStepSaveData>(SaveKey()))
        isTutorialComplete = stored->isTutorialComplete;
}

void TutorialStep::Fields(JsonFields& field)
{
    field("TutorialLevelWantsToBeShown", tutorialLevelWantsToBeShown);
    field("StepLocalizationString", stepLocalizationString);
}

}
