/*
 * Runs the panels of the river race: the offer, the running race, the checkpoint choice, the
 * prize, the cooldown and the end of a lost race. The main and the ended panel share one board:
 * each takes it over on opening, puts the tokens at the last visited stage, and then plays a
 * routine that scrolls and moves them. The progress of a race lives in the controller's record,
 * which the panels read and change as a race is shown, won or ended. Scope guards lift the input
 * blocks again when a routine finishes or is cut short.
 */
#include "events/river/river_adventure_views.h"

#include "ads/bans/ad_visibility_ban_manager.h"
#include "challenges/core/time_left_text.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/waits.h"
#include "engine/storage/prefs.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "events/river/river_adventure_board_parts.h"
#include "events/river/river_adventure_controller.h"
#include "events/river/river_adventure_data_manager.h"
#include "events/river/river_adventure_machine.h"
#include "events/river/river_adventure_properties.h"
#include "kit/kit.h"
#include "metagame/clock/app_time.h"
#include "metagame/hub/data_manager.h"
#include "metagame/rewards/reward_view.h"
#include "metagame/rewards/reward_view_template.h"
#include "platform/localization/localization_controller.h"
#include "runtime/format.h"
#include "runtime/on_leave.h"
#include "ui_toolkit/audio/dez_audio_manager.h"
#include "ui_toolkit/pool/pool_manager.h"

#include <cmath>

namespace Tumbletile
{

namespace
{

constexpr const char* TutorialKey = "showedRiverTutorial";
constexpr float RewardSize = 150;

RiverAdventureController& River()
{
    // Dereferenced unchecked: the controller must exist before a panel or the test menu uses this.
    return *RiverAdventureController::Get();
}

RiverAdventureDataManager& Record()
{
    return River().Record();
}

/// Turns a button back on and the river's blocker off however the routine that held them ends.
OnLeave Restore(Ref<Ui::Button> button, RiverAdventureScroll& scroll)
{
    // The guard may run after the scroll or the button has gone, so it holds its own references
    // and tests both.
    return OnLeave([button = std::move(button), scroll = Ref<RiverAdventureScroll>(&scroll)] {
        if (scroll)
            scroll->DisableScrolling(false);
        if (button)
            button->SetInteractable(true);
    });
}

}

void RiverAdventureBoard::AttachTo(const Ref<SceneObject>& place)
{
    // A new showing of the board: what an earlier one still plays on it stops, so that its tokens and steps do not
    // run on into this one's.
    std::exchange(_playing, {}).Stop();
    // Stopping the panel's routine is not enough, because the machine runs routines of its own on
    // the same tokens.
    _machine->StopAllRoutines();
    Owner()->SetParent(place, Keep::LocalPose);
    Ui::RectTransform::Of(*Owner()).SetAnchoredPosition({0, 0});
    Ui::Layout::Flush();
}

// The activator.

RiverAdventureController& RiverAdventureViewActivator::Controller() const
{
    return *_challengeController.As<RiverAdventureController>();
}

void RiverAdventureViewActivator::Initialise(Ref<BaseChallengeController> baseChallenge)
{
    ChallengeActivatorPanel::Initialise(std::move(baseChallenge));
    if (_ui.panel.continueButton)
        _ui.panel.continueButton->OnClick.Add(this, [this] { ActivateRiverAdventure(false); });
}

void RiverAdventureViewActivator::OnShow()
{
    // The labels are chosen before the base class shows the panel. An offer is made to the
    // controller in SetUp alone, so a locked river shows its unlock level without offering a race.
    if (Controller().IsLocked())
        SetUpLocked();
    else
        SetUp();
    ChallengeActivatorPanel::OnShow();
}

void RiverAdventureViewActivator::SetUp()
{
    Controller().Offer();
    Kit::SetText(_ui.startLabel, Localized("dez_race_start", "START"));
    Kit::SetText(
        _ui.levelLabelUnder,
        Localized("dez_river_description", "Time for adventure! Beat\nconsecutive levels to\nreach the grand prize."));
}

void RiverAdventureViewActivator::SetUpLocked()
{
    Kit::SetText(_ui.startLabel, Localized("dez_race_continue", "CONTINUE"));
    Kit::SetText(_ui.levelLabelUnder, Localized("dez_race_activator_unlocks", "Unlocks at level {0}")
                                          .With(Controller().GetProperties()->minimumLevel));
}

void RiverAdventureViewActivator::ActivateRiverAdventure(bool fromFooter)
{
    Controller().ActivateRiverAdventure(fromFooter);
}

// The main panel.

RiverAdventureController& RiverAdventureViewMain::Controller() const
{
    return *_challengeController.As<RiverAdventureController>();
}

void RiverAdventureViewMain::OnCreate()
{
    ChallengeMainPanel::OnCreate();
    _ui.infoButton->OnClick.Add(this, [] {
        DezAudioManager::Get()->PopupOpenButtonPressed();
        River().ShowInfoView(false);
    });
}

void RiverAdventureViewMain::OnShow(Callback)
{
    _ui.board->AttachTo(_ui.boardPlace);
    // The generic text is good for one opening: exchange reads the flag and clears it, so the next
    // opening congratulates unless ShowGenericText is called again.
    Kit::SetText(_ui.descriptionText,
                 std::exchange(_genericText, false)
                     ? Localized("dez_river_main_info", "Beat consecutive levels on your first try")
                     : Localized("dez_river_main_win", "Congratulations! You advanced to the next step!"));
    Record().SetForceOpenRiverAdventure(false);
    Record().SetRaceLost(false);
    _ui.panel.closeButton->SetInteractable(false);
    RiverAdventureMachine& machine = _ui.board->Machine();
    machine.Scroll().DisableScrolling(true);
    // Read once and captured, so that the tokens, the scroll position and the routine that starts
    // later all work from the same stage.
    const int last = Record().GetLastVisitedStage();
    ChallengeMainPanel::OnShow([this, last] { _ui.board->Play(StartOpeningRoutine(ActionAfterShow(last))); });
    machine.ShowBotsOnBoard(last);
    machine.Scroll().SnapToPosition(last);
}

// Plays the way from the last visited stage to the current score. With stage 4 and score 5, the
// view scrolls to 4 and the tokens move from 4 to 5. The inner scope ends before the checkpoint is
// considered, so the close button and scrolling work again by the time that question may open.
Task<> RiverAdventureViewMain::ActionAfterShow(int lastVisitedIndex)
{
    RiverAdventureMachine& machine = _ui.board->Machine();
    {
        const OnLeave restore = Restore(_ui.panel.closeButton, machine.Scroll());
        if (!Prefs::HasKey(TutorialKey))
        {
            // Stored before the rules open, so they open by themselves once even if the game stops
            // while they are showing.
            Prefs::SetInt(TutorialKey, 1);
            River().ShowInfoView(true);
        }
        co_await machine.Scroll().ScrollToSection(lastVisitedIndex, 1);
        co_await machine.MoveBots(lastVisitedIndex, Record().GetCurrentScore());
    }
    if (River().CheckpointConditionalShow())
        machine.CheckCheckPoint(Record().GetCurrentScore());
}

// The ended panel.

RiverAdventureController& RiverAdventureViewEnded::Controller() const
{
    return *_challengeController.As<RiverAdventureController>();
}

void RiverAdventureViewEnded::OnCreate()
{
    ChallengeEndedPanel::OnCreate();
    _ui.wholeScreenEnded->OnClick.Add(this, [this] { OnClose(false, {}, false); });
}

void RiverAdventureViewEnded::OnShow(Callback)
{
    _ui.board->AttachTo(_ui.boardPlace);
    // The full-screen button would close the panel at any tap, so it stays off until the animation
    // has played.
    _ui.wholeScreenEnded->Owner()->SetActive(false);
    Kit::SetText(_ui.lossDescriptionText,
                 Localized("dez_river_lose_adventure", "Your adventure has ended.\nBetter luck next time!"));
    Kit::SetText(_ui.timerText, Localized("dez_ch_ended", "Ended"));
    // The race stays marked, lost or out of time, until this opening stores its end: when the animation has played,
    // or when the panel closes before that. A game that stops before then shows this panel again, as it would have
    // without the stop.
    const bool wonBefore = Record().GetForceOpenRiverAdventure();
    // A race counts as expired only if just the player is to be kicked and the record was not
    // marked to force the river open. With that mark set, a step had been won but not yet shown,
    // so the reason is "lost" and ActionAfterShow moves the tokens instead of kicking the player.
    _endReason = _noMovementJustKickPlayer && !wonBefore ? "expired" : "lost";
    RiverAdventureMachine& machine = _ui.board->Machine();
    machine.Scroll().DisableScrolling(true);
    const int last = Record().GetLastVisitedStage();
    ChallengeEndedPanel::OnShow(
        [this, last, wonBefore] { _ui.board->Play(StartOpeningRoutine(ActionAfterShow(last, wonBefore))); });
    machine.ShowBotsOnBoard(last);
    machine.Scroll().SnapToPosition(last);
}

// Either drops the player's token where it stands or plays one more step: from stage 5 the tokens
// move from 5 to 6. The target is the stage after the last visited one, not the current score. If
// the routine is stopped on the way, the guard still unblocks scrolling, but EndRace is then left
// to OnClose.
Task<> RiverAdventureViewEnded::ActionAfterShow(int lastVisitStage, bool maybeWon)
{
    RiverAdventureMachine& machine = _ui.board->Machine();
    {
        const OnLeave unblock([scroll = Ref<RiverAdventureScroll>(&machine.Scroll())] {
            if (scroll)
                scroll->DisableScrolling(false);
        });
        co_await machine.Scroll().ScrollToSection(lastVisitStage, 1);
        if (_noMovementJustKickPlayer && !maybeWon)
            co_await machine.KickPlayer(lastVisitStage);
        else
            co_await machine.MoveBots(lastVisitStage, lastVisitStage + 1);
    }
    EndRace();
    _ui.wholeScreenEnded->Owner()->SetActive(true);
}

void RiverAdventureViewEnded::EndRace()
{
    // Reported and stored in one frame, once for an opening and only for a race still marked, so that a race ends
    // once however the panel closes and opens again or the game stops.
    const auto reason = std::exchange(_endReason, std::nullopt);
    if (!reason || !Record().GetIsExpired())
        return;
    River().SendEnd(*reason);
    River().DropOutReset(false);
}

void RiverAdventureViewEnded::OnClose(bool instant, Callback extraActionOnClose, bool force)
{
    _ui.wholeScreenEnded->Owner()->SetActive(false);
    // Closed before its animation has played, by its X, the back key or the game: the player has seen the end.
    if (IsShowing() || force)
        EndRace();
    ChallengeEndedPanel::OnClose(instant, std::move(extraActionOnClose), force);
}

// The rules.

void RiverAdventureViewInfo::Initialise()
{
    _ui.closeButton->OnClick.Add(this, [this] { HidePanel(); });
}

void RiverAdventureViewInfo::OnShow(bool animated)
{
    // Animated, the lines start invisible and the close button is off until FadeItemsIn ends.
    // Otherwise both are ready at once, which also undoes what an earlier animated showing left
    // behind.
    for (const auto& item : _ui.listOfItems)
        item->SetAlpha(animated ? 0 : 1);
    _ui.closeButton->SetInteractable(!animated);
    ShowPanel(DefaultDuration, true, [this, animated] {
        if (animated)
            StartOpeningRoutine(FadeItemsIn());
    });
}

Task<> RiverAdventureViewInfo::FadeItemsIn()
{
    const OnLeave restore([button = _ui.closeButton] {
        if (button)
            button->SetInteractable(true);
    });
    // The last line starts last and ends last.
    Tween last;
    // Each line starts 0.2 seconds after the one before. With five lines the last starts at 0.8
    // and ends at 1.2, so waiting for that tween waits for them all. An empty list leaves no tween
    // to wait for, and the button comes back at once.
    for (std::size_t index = 0; index < _ui.listOfItems.size(); ++index)
        last = Tweens::Fade(_ui.listOfItems[index], 1, 0.4f).SetDelay(0.2f * static_cast<float>(index));
    if (last)
        co_await last;
}

// The cooldown.

void RiverAdventureViewRetry::Initialise()
{
    _ui.closeButton->OnClick.Add(this, [this] {
        // Both bans added in OnShow are lifted here, with the same ban object and the same two ad
        // types. Another way of closing this panel would have to lift them too.
        AdVisibilityBanManager::RemoveBan(ZQAdType::Banner, _riverAdventureViewRetryBan);
        AdVisibilityBanManager::RemoveBan(ZQAdType::MediumRect, _riverAdventureViewRetryBan);
        HidePanel();
    });
}

void RiverAdventureViewRetry::OnShow()
{
    AdVisibilityBanManager::AddBan(ZQAdType::Banner, _riverAdventureViewRetryBan);
    AdVisibilityBanManager::AddBan(ZQAdType::MediumRect, _riverAdventureViewRetryBan);
    _ui.timerText->SetText(TimeUntil());
    ShowPanel();
}

void RiverAdventureViewRetry::OnFixedUpdate()
{
    // The text is rebuilt only when the countdown reports a turn, not on each fixed step. OnShow
    // sets the first text itself, so the label does not wait for one.
    if (_countdown.Turns(River().RetryTimeRemaining()))
        _ui.timerText->SetText(TimeUntil());
}

std::string RiverAdventureViewRetry::TimeUntil() const
{
    const TimeSpan left = River().RetryTimeRemaining();
    if (left <= TimeSpan())
        return LocalizationController::Get("dez_river_now", "Now");
    return TimeLeftText::TwoUnits(left);
}

// The checkpoint.

void RiverAdventureViewCheckpoint::Initialise()
{
    _ui.stayButton->OnClick.Add(this, [this] { Close(true); });
    _ui.quitButton->OnClick.Add(this, [this] { Close(false); });
}

void RiverAdventureViewCheckpoint::OnFixedUpdate()
{
    _ui.timerText->SetText(River().TimeRemainingString());
}

void RiverAdventureViewCheckpoint::ShowAndApplyAction(std::function<void(bool)> decision, const RewardList& rewards)
{
    // The rewards of an earlier showing may still be in the holder if a new question replaces one
    // that was not answered.
    ClearRewards();
    for (const BaseReward& reward : rewards)
        CreateRewardView(Ui::Node(_ui.rewardsHolder).Child("Reward").Size(RewardSize), reward, RewardSize);
    _decisionAction = std::move(decision);
    // Close turns both buttons off, so each showing has to turn them on again.
    _ui.stayButton->SetInteractable(true);
    _ui.quitButton->SetInteractable(true);
    ShowPanel();
}

void RiverAdventureViewCheckpoint::Close(bool decision)
{
    // One answer to one question: a second tap during the closing changes nothing.
    auto action = std::exchange(_decisionAction, {});
    if (!action)
        return;
    _ui.stayButton->SetInteractable(false);
    _ui.quitButton->SetInteractable(false);
    // The answer is delivered once the panel has hidden: true for staying, false for leaving. The
    // action moves into the callback because the member is already empty, which leaves it free for
    // the next question.
    HidePanel([this, action = std::move(action), decision] {
        ClearRewards();
        action(decision);
    });
}

void RiverAdventureViewCheckpoint::ClearRewards()
{
    _ui.rewardsHolder->DestroyChildren();
}

// The prize.

int RiverAdventureViewWinner::ShareOf(int finishers)
{
    // Rounded to the nearest coin, with halves going to the even number in the default rounding
    // mode: 3 finishers get 333 each, 16 get 62 from 62.5. Shares need not add up to the prize, as
    // 7 finishers get 143 each, 1001 in all. A count below 1 is taken as 1 and gives the full
    // 1000.
    return static_cast<int>(std::nearbyint(static_cast<float>(Prize) / static_cast<float>(std::max(finishers, 1))));
}

void RiverAdventureViewWinner::Initialise()
{
    _ui.closeButton->OnClick.Add(this, [this] { StartRoutine(Claim()); });
}

// Ends the race as completed, pays, then opens the panel. With three tokens the player is paid
// 333, the text speaks of 2 other winners, and two pooled copies join the player's own token.
// Without tokens the share is the whole prize and the player's token keeps the data it had.
Task<> RiverAdventureViewWinner::ShowAndReward(std::vector<Ref<RiverAdventureBot>> tokens)
{
    RiverAdventureController& river = River();
    river.SendEnd("completed");
    if (Prefs::HasKey(RiverAdventureController::StateKey))
        river.SendState("-2");
    _ui.closeButton->SetInteractable(false);
    DezAudioManager::Get()->RiverAdventureWon();
    ClearBots();

    // The share is paid with the end of the race, in one frame: a game closed before the panel opens has been paid
    // once, and finds the river over.
    Record().SetShowWhatYouLose(false);
    Record().SetIsCompleted(true);
    river.HideButtons();
    if (!tokens.empty())
        _ui.playerToken->SetData(tokens[0]->GetData());
    const int share = ShareOf(static_cast<int>(tokens.size()));
    // The amount is written into the wired reward itself, so the payment, the cached rewards and
    // the later visual in Claim use the same share. The reward must have at least one content, or
    // at() throws.
    _ui.coinsReward.rewardContents.at(0).rewardAmount = share;
    DataManager::Get()->UpdateUserInventoryFromRewards({_ui.coinsReward}, false);
    river.CacheReceivedRewards({_ui.coinsReward});
    _ui.coinsText->SetText(ToText(share));
    Kit::SetText(_ui.shareAmountText,
                 Localized("dez_river_you_share_wit", "You are sharing this reward with {0} other\nwinners!")
                     .With(std::max(static_cast<int>(tokens.size()) - 1, 0)));
    // Starts at 1 because the first token is the player's, which has its own place in the panel.
    for (std::size_t index = 1; index < tokens.size(); ++index)
    {
        const auto copy = PoolManager::InstantiatePooledObject(_ui.playerTokenTemplate, _ui.tokenHolder);
        copy->SetData(tokens[index]->GetData());
        _spawnedBots.push_back(copy);
    }
    co_await Delay(0.3);
    ShowPanel(DefaultDuration, true, [button = _ui.closeButton] {
        if (button)
            button->SetInteractable(true);
    });
}

Task<> RiverAdventureViewWinner::Claim()
{
    // Turned off before the first wait, so a second tap cannot start another claim. The coins were
    // already paid in ShowAndReward; what follows shows them and closes the race.
    _ui.closeButton->SetInteractable(false);
    co_await River().ShowVisualReward({_ui.coinsReward});
    River().CloseRacePanels();
    // The tokens are returned and the dates updated after hiding, so the finishers stay in place
    // while the panel closes.
    HidePanel([this] {
        ClearBots();
        River().ForceUpdateDates();
    });
}

void RiverAdventureViewWinner::ClearBots()
{
    for (const auto& token : _spawnedBots)
    {
        if (token)
            token->PoolThis();
    }
    // Emptied so that the next call does not return the same tokens to the pool again.
    _spawnedBots.clear();
}

// The test menu.

void RiverAdventureDevMenu::OnCreate()
{
    ChallengeDevMenu::OnCreate();
    const auto closeBeforeCheckpoint = [this] {
        const int score = Record().GetCurrentScore();
        // One point from these scores leads to 7, 14 or 21, where the checkpoint choice or the
        // prize comes up, so the menu gets out of the way. It has to be checked before GetPoint is
        // called.
        if (score == 6 || score == 13 || score == 20)
            CloseDevMenu();
    };
    _ui.getABall->OnClick.Add(this, [closeBeforeCheckpoint] {
        closeBeforeCheckpoint();
        River().Machine().LoadData(true);
        River().GetPoint();
        River().OpenMainPanel();
    });
    _ui.minus1->OnClick.Add(this, [this] {
        CloseDevMenu();
        River().OpenEndedPanel(false);
    });
    _ui.forwardNoAnimation->OnClick.Add(this, [closeBeforeCheckpoint] {
        closeBeforeCheckpoint();
        // Read before the point is added, so old + 1 is the island to snap to: from score 4 the
        // board jumps to 5. The two marks are cleared here because the main panel, which clears
        // them on opening, is not opened.
        const int old = Record().GetCurrentScore();
        River().GetPoint();
        Record().SetForceOpenRiverAdventure(false);
        Record().SetRaceLost(false);
        River().Machine().DebugSnapToSection(old + 1);
    });
    _ui.reset->OnClick.Add(this, [this] {
        River().CloseRacePanels();
        River().DevelopmentReset();
        CloseDevMenu();
    });
}

}
