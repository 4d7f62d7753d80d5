/*
 * Fills the car race's offer, its running and ended panels and its test menu from one controller's
 * record and tier settings. The running and the ended panel share a single track, so each takes it
 * in when it opens, before anything moves on it. Both then write their labels, open through the
 * base class, and hand it a callback that starts a routine to drive the cars. The button that
 * leads on is withheld until that routine is over. The test menu writes to the same record and
 * reloads the machine.
 */
#include "events/car_race/car_race_views.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "events/car_race/car_race_controller.h"
#include "events/car_race/car_race_data_manager.h"
#include "events/car_race/car_race_machine.h"
#include "events/car_race/car_race_properties.h"
#include "events/car_race/car_race_reward_banner.h"
#include "kit/kit.h"
#include "metagame/clock/app_time.h"
#include "runtime/format.h"
#include "runtime/on_leave.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

CarRaceController& Race()
{
    return *CarRaceController::Get();
}

Kit::Text TierText(int tier)
{
    return Localized("dez_race_level", "Level {0}").With(tier);
}

Kit::Text BeatText()
{
    return Localized("dez_race_activator_beat",
                     "Beat {0} consecutive levels on your first\ntry before others to win the race")
        .With(Race().GetCurrentTierSettings().requiredWins);
}

}

void CarRaceRaceTrack::AttachTo(const Ref<SceneObject>& place)
{
    // Zeroing the position drops any offset the track had in its last place. The layout is flushed
    // before SetInitialSpace, so that the cars are set with the track already laid out under its
    // new parent.
    Owner()->SetParent(place, Keep::LocalPose);
    Ui::RectTransform::Of(*Owner()).SetAnchoredPosition({0, 0});
    Ui::Layout::Flush();
    _machine->SetInitialSpace();
}

// The activator.

CarRaceController& CarRaceViewActivator::Controller() const
{
    return *_challengeController.As<CarRaceController>();
}

void CarRaceViewActivator::Initialise(Ref<BaseChallengeController> baseChallenge)
{
    ChallengeActivatorPanel::Initialise(std::move(baseChallenge));
    // The button is optional. A press here comes from the panel and not from the footer, hence the
    // false.
    if (_ui.panel.continueButton)
        _ui.panel.continueButton->OnClick.Add(this, [this] { ActiveCarRaceNextLevel(false); });
}

void CarRaceViewActivator::OnShow()
{
    // The labels are written before the base class shows the panel, so that it doesn't open with
    // the words of the former state.
    if (Controller().IsLocked())
        SetUpLocked();
    else
        SetUp();
    ChallengeActivatorPanel::OnShow();
}

void CarRaceViewActivator::SetUp()
{
    // Offer runs before the level and the required wins are read, so the labels show what the
    // record holds after it.
    Controller().Offer();
    Kit::SetText(_ui.startLabel, Localized("dez_race_start", "START"));
    Kit::SetText(_ui.levelLabel, TierText(Controller().Record().GetCurrentLevel()));
    Kit::SetText(_ui.levelLabelUnder, BeatText());
}

void CarRaceViewActivator::SetUpLocked()
{
    Kit::SetText(_ui.startLabel, Localized("dez_race_continue", "CONTINUE"));
    Kit::SetText(_ui.levelLabel, TierText(Controller().Record().GetCurrentLevel()));
    Kit::SetText(_ui.levelLabelUnder, Localized("dez_race_activator_unlocks", "Unlocks at level {0}")
                                          .With(Controller().GetProperties()->minimumLevel));
}

void CarRaceViewActivator::ActiveCarRaceNextLevel(bool fromFooter)
{
    Controller().StartRace(fromFooter);
}

// The main panel.

CarRaceController& CarRaceViewMain::Controller() const
{
    return *_challengeController.As<CarRaceController>();
}

void CarRaceViewMain::OnShow(Callback)
{
    _ui.raceTrack->AttachTo(_ui.trackPlace);
    _ui.banner->Reset();
    DezAudioManager::Get()->CarRaceLoopPlay();
    Controller().Record().SetForceOpenCarRace(false);
    Kit::SetText(_ui.descriptionText, BeatText());
    Kit::SetText(_ui.bannerLevelText, TierText(Controller().Record().GetCurrentLevel()));
    // Switched off before the show begins and given back by ActionAfterShow, so a press can't
    // close the panel while the cars move.
    _ui.panel.closeButton->SetInteractable(false);
    ChallengeMainPanel::OnShow([this] { StartOpeningRoutine(ActionAfterShow()); });
}

Task<> CarRaceViewMain::ActionAfterShow()
{
    // Runs on every way out of the coroutine, also when MoveBots throws or the routine is
    // destroyed half way. It holds its own reference to the button, so it needn't reach through
    // the panel.
    const OnLeave restore([closeButton = _ui.panel.closeButton] {
        if (closeButton)
            closeButton->SetInteractable(true);
    });
    co_await _ui.raceTrack->Machine().MoveBots();
}

void CarRaceViewMain::OnClose(bool instant, Callback extraCallback)
{
    ChallengeMainPanel::OnClose(instant, std::move(extraCallback));
    DezAudioManager::Get()->CarRaceLoopStop();
}

// The ended panel.

CarRaceController& CarRaceViewEnded::Controller() const
{
    return *_challengeController.As<CarRaceController>();
}

void CarRaceViewEnded::OnShow(Callback)
{
    SetupBoard();
    ChallengeEndedPanel::OnShow([this] { StartOpeningRoutine(HandleShow()); });
}

void CarRaceViewEnded::SetupBoard()
{
    _ui.raceTrack->AttachTo(_ui.trackPlace);
    _ui.banner->Reset();
    _ui.panel.continueButton->Owner()->SetActive(false);
    Kit::SetText(_ui.description, CarRaceController::PlayerHasWon()
                                      ? Localized("dez_race_won", "You won the race!\nClaim your prize!")
                                      : Localized("dez_race_lost", "Race Lost!\nBetter luck next time!"));
    Kit::SetText(_ui.timerText, Localized("dez_renovate_finished", "Finished"));
    // The same words as the main panel's: two lines in the one-line pill shrank them past reading, in English only.
    Kit::SetText(_ui.bannerLevelText, TierText(Controller().Record().GetCurrentLevel()));
    // Comes last, after the result and the level are on the labels, so that nothing it changes in
    // the record can alter the words on this board.
    Controller().EndRace(_restart);
}

Task<> CarRaceViewEnded::HandleShow()
{
    // A race won before its window closed waits for its claim: the winner's banner then offers the one way on.
    const OnLeave restore([continueButton = _ui.panel.continueButton] {
        if (continueButton && !CarRaceController::PlayerHasWon())
            continueButton->Owner()->SetActive(true);
    });
    co_await _ui.raceTrack->Machine().MoveBots();
}

void CarRaceViewEnded::OnClose(bool instant, Callback, bool force)
{
    // After the closing has stopped what the opening played, which offers the button when it ends.
    ChallengeEndedPanel::OnClose(instant, {}, force);
    _ui.panel.continueButton->Owner()->SetActive(false);
}

// The test menu.

void CarRaceDevMenu::OnCreate()
{
    ChallengeDevMenu::OnCreate();
    // SetStreak clamps the result: with 5 required wins, one more at 5 stays at 5, and one less at
    // 0 stays at 0.
    _ui.getABall->OnClick.Add(this, [this] { SetStreak(Race().Record().GetCurrentScore() + 1); });
    _ui.minus1->OnClick.Add(this, [this] { SetStreak(Race().Record().GetCurrentScore() - 1); });
    _ui.getMax->OnClick.Add(this, [this] { SetStreak(Race().GetCurrentTierSettings().requiredWins); });
    _ui.go0->OnClick.Add(this, [this] { SetStreak(0); });
    _ui.tierPlus->OnClick.Add(this, [this] { ChangeTier(1); });
    _ui.tierMinus->OnClick.Add(this, [this] { ChangeTier(-1); });
    _ui.makeCarsMove->OnClick.Add(this, [this] {
        Race().Machine().LoadData(true);
        Race().OnShowButtonClick();
        CloseDevMenu();
    });
    _ui.reset->OnClick.Add(this, [this] {
        Race().CloseAllPanels(false);
        Race().DevelopmentReset();
        CloseDevMenu();
    });
}

void CarRaceDevMenu::LoadData()
{
    Race().Machine().LoadData(true);
    // A loss or a forced opening noted for the former streak is cleared, so that neither carries
    // over to the new one.
    Race().Record().SetRaceLost(false);
    Race().Record().SetForceOpenCarRace(false);
}

void CarRaceDevMenu::SetStreak(int streak)
{
    Race().Record().SetCurrentScore(std::clamp(streak, 0, Race().GetCurrentTierSettings().requiredWins));
    LoadData();
}

void CarRaceDevMenu::ChangeTier(int change)
{
    // Tiers count from 1: with 3 settings, 1 to 3 pass, and a step to 0 or 4 is dropped before
    // anything changes. The tier is stored before CreateNewEntries, so the entries are made with
    // the new one in place.
    const int tier = Race().Record().GetCurrentLevel() + change;
    if (tier < 1 || tier > std::ssize(Race().GetCastProperties().carRaceSettings))
        return;
    Race().Record().SetCurrentLevel(tier);
    Race().Machine().CreateNewEntries();
    Race().OpenRacePanel();
}

}
