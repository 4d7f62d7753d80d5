/*
 * Runs the introduction of a booster on the booster panel. SetupTutorial looks for a booster that
 * is unlocked and not yet introduced, and Begin lifts its toggle above a dark layer with an arrow
 * and a message. The next change of a toggle calls ContinueTutorial, which records the step and
 * takes everything back. The toggle's former parent is kept in between, so that it can return to
 * its place.
 */
#include "scenes/boosters/booster_tutorial.h"

#include "engine/tween/graphic_tweens.h"
#include "engine/ui/image.h"
#include "level_hud/tutorial/tutorial_booster_arrow.h"
#include "level_hud/tutorial/tutorial_data.h"
#include "level_hud/tutorial/tutorial_manager.h"
#include "level_hud/tutorial/tutorial_messages_module.h"
#include "metagame/hub/data_manager.h"
#include "scenes/boosters/booster_toggles.h"
#include "scenes/boosters/booster_unlock.h"

namespace Tumbletile
{
namespace
{

constexpr float FadeSeconds = 0.2f;
constexpr float Darkness = 0.85f;

}

void BoosterTutorial::SetupTutorial()
{
    for (const int boosterNumber : {1, 2})
    {
        const InventoryItemId& id = IdOf(boosterNumber);
        // Returning here means one booster per call: if both are due, the second waits until
        // SetupTutorial runs again.
        if (BoosterUnlocked(id.itemId) && !DataManager::Get()->GetTutorialData().IsStepCompleted(id))
            return Begin(boosterNumber);
    }
}

const InventoryItemId& BoosterTutorial::IdOf(int boosterNumber) const
{
    return boosterNumber == 2 ? _ui.booster2Id : _ui.booster1Id;
}

void BoosterTutorial::Begin(int boosterNumber)
{
    const auto toggle = _ui.boosterToggles->GetToggleObject(boosterNumber);
    // Has to be read before the move on the next line, after which the parent is the highlight.
    _togglePlace = toggle->Parent();
    // Keeping the world pose lets the toggle stay where it is on the screen although its parent
    // changes.
    toggle->SetParent(_ui.highlightParent, Keep::WorldPose);
    _ui.tutorialBoosterArrow->Play(_ui.boosterToggles->GetTutorialTarget(boosterNumber), PointerDirection::DOWN);
    _ui.boosterToggles->SetTutorialCallback([this, boosterNumber] { ContinueTutorial(boosterNumber); });
    // Goes through the unlock check of each toggle, so a locked booster does not become tappable.
    _ui.boosterToggles->SetInteractable(true);

    const std::string key = DataManager::Get()->GetTutorialStepLocalizationKeyForItem(IdOf(boosterNumber));
    TutorialManager::Get()->Messages().ShowRectMessage(key, _ui.rectMessagePosition->AnchoredPosition().y, false, false,
                                                       {});
    ShowTutorialBackground();
}

void BoosterTutorial::ContinueTutorial(int boosterNumber)
{
    DataManager::Get()->GetTutorialData().OnCompleteStepForInventoryItem(IdOf(boosterNumber));
    // Clears the other toggle's copy, which would otherwise run this method again at a later tap.
    _ui.boosterToggles->SetTutorialCallback({});
    _ui.tutorialBoosterArrow->Stop();
    TutorialManager::Get()->Messages().HideAll();

    // The toggle goes back only when the fade is over. Moved earlier, it would drop beneath the
    // layer while that is still dark.
    Tweens::Fade(Ref<Ui::Graphic>(_ui.tutorialBlackBackground), 0, FadeSeconds).OnComplete([this, boosterNumber] {
        _ui.tutorialBlackBackground->Owner()->SetActive(false);
        _ui.boosterToggles->GetToggleObject(boosterNumber)->SetParent(_togglePlace, Keep::WorldPose);
    });
}

void BoosterTutorial::ShowTutorialBackground()
{
    // The layer is built hidden, so it is activated before the fade begins.
    _ui.tutorialBlackBackground->Owner()->SetActive(true);
    Tweens::Fade(Ref<Ui::Graphic>(_ui.tutorialBlackBackground), Darkness, FadeSeconds);
}

}
