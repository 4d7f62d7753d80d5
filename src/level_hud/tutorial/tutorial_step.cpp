/*
 * Keeps a tutorial's two kinds of data apart: Fields describes its configuration, while Save and
 * Load move the completion flag through the preferences under the step's own key.
 */
#include "level_hud/tutorial/tutorial_step.h"

#include "engine/storage/prefs.h"
#include "metagame/storage/stored_json.h"
#include "runtime/json_record.h"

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
    // The frame's commit takes it to the disk.
    Prefs::SetString(SaveKey(), ToJsonText(TutorialStepSaveData{isTutorialComplete}));
}

void TutorialStep::Load()
{
    // With nothing stored the flag keeps its present value.
    if (const auto stored = LoadStored<TutorialStepSaveData>(SaveKey()))
        isTutorialComplete = stored->isTutorialComplete;
}

void TutorialStep::Fields(JsonFields& field)
{
    field("TutorialLevelWantsToBeShown", tutorialLevelWantsToBeShown);
    field("StepLocalizationString", stepLocalizationString);
}

}
