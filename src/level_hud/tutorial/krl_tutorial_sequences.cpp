/*
 * When a level opens, this collects the tutorials that are due, strings them together under one
 * master sequence and plays it. SwitchTutorialSequence first clears what an earlier level left,
 * then queues the tile lessons ahead of the power-up lessons; a child's completion calls the
 * master's next action. The tutorials share _parts, the tiles of the pile and the _isLevelHeld
 * flag, and StopAll puts these back. A skip forces the sequences to complete before StopAll, while
 * an abandoned level goes straight to StopAll.
 */
#include "level_hud/tutorial/krl_tutorial_sequences.h"

#include "engine/scene/waits.h"
#include "engine/ui/canvas.h"
#include "level_hud/bottom/bottom_hud.h"
#include "level_hud/hud_canvas.h"
#include "level_hud/top/top_hud.h"
#include "level_hud/tutorial/tutorial_background_module.h"
#include "level_hud/tutorial/tutorial_data.h"
#include "level_hud/tutorial/tutorial_manager.h"
#include "level_hud/tutorial/tutorial_messages_module.h"
#include "level_hud/tutorial/tutorial_pointer_module.h"
#include "level_hud/tutorial/tutorial_step.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/hub/data_manager.h"
#include "metagame/level/level_runtime_data.h"
#include "tile_match/pile_2d/triple_match_game_manager.h"

namespace Tumbletile
{

namespace
{

bool IsDue(const TutorialStep& step, int globalLevelIndex)
{
    return !step.isTutorialComplete && step.tutorialLevelWantsToBeShown == globalLevelIndex;
}

}

void KrlTutorialSequences::OnStart()
{
    // The level tools' tester deals layered levels without the meta-game, and so without lessons.
    const auto data = DataManager::Get();
    for (const PowerUpLesson& lesson : PowerUpLessons())
    {
        // A power-up that is already taught, or whose lesson level has passed, gets its usable
        // button here. With a lesson level of 5 and the player at 6 the button becomes available;
        // at 5 with the lesson undone it is left alone, and CompletePowerUp makes it available
        // later.
        if (data && data->GetTutorialData().IsStepCompletedOrExceedsConfiguredLevel(lesson.item))
            std::invoke(lesson.setState, *_parts.bottomHud, BottomHudButtonState::Available);
    }
    DuriRadiDurozavEventsManager::Get()->OnGameFlowStateChangedEvent.Add(this,
                                                                         &KrlTutorialSequences::OnGameFlowStateChanged);
}

void KrlTutorialSequences::OnUpdate()
{
    // A lost focus pauses the level even now, and leaving that pause starts the countdown.
    if (_isLevelHeld && DataManager::Get()->TimerIsRunning())
        HoldLevel(true);
}

void KrlTutorialSequences::OnGameFlowStateChanged(GameFlowState state)
{
    // StopAll itself records no step as complete, so a lesson broken off here is still due when
    // its level opens again.
    if (state == GameFlowState::LevelAbandoned)
        StopAll();
}

void KrlTutorialSequences::OnLevelOpen(const std::shared_ptr<LevelRuntimeData>& levelData)
{
    StartRoutine(OpenAtEndOfFrame(levelData->globalLevelIndex));
}

Task<> KrlTutorialSequences::OpenAtEndOfFrame(int globalLevelIndex)
{
    co_await EndOfFrame();
    // An index below the player's own means an earlier level is being replayed, so no lessons are
    // queued and just the highlight is cleared.
    if (globalLevelIndex < DataManager::Get()->GlobalLevelIndex())
        DisableHighlight(true, true);
    else
        SwitchTutorialSequence(globalLevelIndex);
}

void KrlTutorialSequences::SwitchTutorialSequence(int globalLevelIndex)
{
    // This has to come before the sequences are built: Match3Sequence marks its tiles while it is
    // being built, and StopAll would unmark them again.
    StopAll();
    _masterSequence = std::make_unique<TutorialSequence>();
    if (IsDue(*_parts.gameTutorialStep, globalLevelIndex))
        QueueSequence(Match3Sequence());
    if (IsDue(*_parts.level2TutorialStep, globalLevelIndex))
        QueueSequence(Level2Sequence());
    // These depend on the tiles found on the board, not on the level index.
    if (auto lessons = DueCollectableLessons(); !lessons.empty())
        QueueSequence(CollectableSequence(std::move(lessons)));

    const auto data = DataManager::Get();
    for (const PowerUpLesson& lesson : PowerUpLessons())
    {
        // The match is exact, so a lesson set for level 5 is not queued on level 6; there OnStart
        // has made the button available instead.
        if (!data->IsTutorialCompleteForItem(lesson.item) &&
            data->GetLevelToShowTutorialForItem(lesson.item) == globalLevelIndex)
            QueueSequence(PowerUpSequence(lesson));
    }
    _masterSequence->OnComplete([this] { DisableHighlight(true, true); });
    _masterSequence->Play();
}

void KrlTutorialSequences::QueueSequence(OwnedSequence sequence)
{
    // This links both ways: the master's step plays the child, and the child's completion moves
    // the master on to the next child.
    sequence->AppendOnComplete(_masterSequence->NextAction());
    // The step holds a raw pointer, which stays good because _queuedSequences owns the child until
    // StopAll clears it together with the master.
    _masterSequence->Append([queued = sequence.get()] { queued->Play(); });
    _queuedSequences.push_back(std::move(sequence));
}

void KrlTutorialSequences::OnSkipTutorial()
{
    // The master first, so that completing one tutorial does not start the next.
    if (_masterSequence)
        _masterSequence->ForceComplete();
    for (const auto& sequence : _queuedSequences)
        sequence->ForceComplete();
    // StopAll empties _queuedSequences, so it must wait until the loop over them has ended.
    StopAll();
}

void KrlTutorialSequences::StopAll()
{
    Messages().HideAll();
    StopPointers();
    SetGoalsInFocus(false);
    DisableHighlight(true, true);
    // The callbacks on the bar and on the tiles came from the sequences, so they are taken off
    // before the sequences are destroyed below.
    _parts.bottomHud->SetTutorialCallback({});
    _parts.bottomHud->SetPauseButtonState(true);
    for (const Tile& tile : PileTiles())
    {
        tile->SetTutorialCallback({});
        tile->SetInTutorial(false);
    }
    // Left set, this would make OnUpdate hold the level again as soon as the timer ran, with no
    // tutorial there to release it.
    _isLevelHeld = false;
    _masterSequence.reset();
    _queuedSequences.clear();
}

void KrlTutorialSequences::StopPointers() const
{
    for (const auto& hand : _parts.tutorialHandPointerModules)
    {
        hand->OnCompleteStep();
        hand->Stop();
    }
    _parts.tutorialArrowPointerModule->Stop();
}

void KrlTutorialSequences::EnableHighlight(bool showBlackBackground, Action onComplete) const
{
    _parts.bottomHud->SetCanvasHighlight(true);
    _parts.topHud->SetHighlight(true);
    // With the dim, the callback waits for the end of the fade; without it there is nothing to
    // wait for, so it runs at once.
    if (showBlackBackground)
        _parts.tutorialBackgroundModule->Show(std::move(onComplete), false);
    else if (onComplete)
        onComplete();
}

void KrlTutorialSequences::DisableHighlight(bool hideBlackBackground, bool isInstant) const
{
    _parts.bottomHud->SetCanvasHighlight(false);
    _parts.topHud->SetHighlight(false);
    if (hideBlackBackground)
        _parts.tutorialBackgroundModule->Hide(isInstant);
}

void KrlTutorialSequences::SetGoalsInFocus(bool inFocus) const
{
    constexpr int FocusOrder = 100;
    LiftCanvas(*_parts.topHudFocusCanvas, inFocus ? std::optional(FocusOrder) : std::nullopt);
}

void KrlTutorialSequences::HoldLevel(bool held)
{
    _isLevelHeld = held;
    _parts.bottomHud->SetPauseButtonState(!held);
    if (held)
        DataManager::Get()->OnTutorialBecomesActive();
    else
        DataManager::Get()->OnTutorialBecomesInactive();
}

TutorialMessagesModule& KrlTutorialSequences::Messages()
{
    return TutorialManager::Get()->Messages();
}

std::vector<KrlTutorialSequences::Tile> KrlTutorialSequences::PileTiles()
{
    return TripleMatchGameManager::Instance()->Tiles();
}

void KrlTutorialSequences::SetTilesClickable(bool clickable)
{
    for (const Tile& tile : PileTiles())
        tile->SetClickable(clickable);
}

}
