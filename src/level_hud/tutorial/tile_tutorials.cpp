/*
 * Teaches by tiles: the first match, the goals of the second level and the collectables. Builders
 * lock the pile and append steps, and PointAtTile then unlocks the tile being taught, so that its
 * tap calls the sequence's next action. Tiles are chosen while a sequence is being built, but
 * hands and messages appear when its steps play. The completion handlers record the steps and call
 * StopPointers and ReleaseTiles, which give the board back to the player.
 */
#include "foundation/events/base_events_manager.h"
#include "level_hud/bottom/bottom_hud.h"
#include "level_hud/top/top_hud.h"
#include "level_hud/tutorial/krl_tutorial_sequences.h"
#include "level_hud/tutorial/tutorial_background_module.h"
#include "level_hud/tutorial/tutorial_data.h"
#include "level_hud/tutorial/tutorial_messages_module.h"
#include "level_hud/tutorial/tutorial_pointer_module.h"
#include "level_hud/tutorial/tutorial_step.h"
#include "metagame/hub/data_manager.h"
#include "tile_match/gameplay/level_manager.h"
#include "tile_match/pile_2d/triple_match_game_manager.h"

#include <algorithm>

namespace Tumbletile
{

void KrlTutorialSequences::ShowMessageAtBar(const std::string& key) const
{
    // Passing a function instead of a number leaves it to the messages module when to read the
    // bar's position.
    const auto barHeight = [hud = _parts.bottomHud] { return hud->GetContainerCanvasRelatedPosition().y; };
    Messages().ShowRectMessage(key, barHeight, true, false);
}

void KrlTutorialSequences::PointAtTile(TutorialSequence& sequence, const Tile& tile, int pointerIndex)
{
    // The index is checked: with two hands, a third tile taught at once would ask for index 2 and
    // throw.
    const auto hand = _parts.tutorialHandPointerModules.at(pointerIndex);
    tile->SetClickable(true);
    tile->SetHighlighted(true);
    hand->Play(tile->Owner(), PointerDirection::UP);
    // A tap on the hand is passed on as a tap on its tile. The input system is copied here, so
    // Setup must have been called before this step plays.
    hand->SetCallback([input = _inputTileSystem, tile] { input->InvokeTileClickedActions(tile); });
    // The next action goes last, because the following step may play the same hand, and
    // OnCompleteStep would then reach a hand that already serves another tile.
    tile->SetTutorialCallback([hand, tile, next = sequence.NextAction()] {
        tile->SetHighlighted(false);
        hand->OnCompleteStep();
        next();
    });
}

void KrlTutorialSequences::ReleaseTiles()
{
    for (const Tile& tile : PileTiles())
    {
        tile->SetTutorialCallback({});
        tile->SetInTutorial(false);
        tile->SetClickable(true);
        if (tile->GetIsHighlighted())
            tile->SetHighlighted(false);
    }
}

KrlTutorialSequences::OwnedSequence KrlTutorialSequences::Match3Sequence()
{
    auto sequence = std::make_unique<TutorialSequence>();
    const TileViews triple = LevelManager::Get()->GetAvailableTileViewMatch(false, FetchTilesType::Tutorial);
    SetTilesClickable(false);
    sequence->OnStart([this] {
        ShowMessageAtBar("vq_tutorial_match3_tap3");
        HoldLevel(true);
        BaseEventsManager::Get()->OnEnableInput();
    });
    // One step per tile fixes the order: a triple gives three steps, and the second tile stays
    // locked until the first has been tapped.
    for (const auto& view : triple)
    {
        const Tile tile = view.As<TripleMatch2D::TileView>();
        tile->SetInTutorial(true);
        sequence->Append([this, steps = sequence.get(), tile] { PointAtTile(*steps, tile); });
    }
    sequence->OnComplete([this] {
        DataManager::Get()->GetTutorialData().CompleteStep(*_parts.gameTutorialStep);
        Messages().HideAll();
        StopPointers();
        ReleaseTiles();
        HoldLevel(false);
    });
    return sequence;
}

KrlTutorialSequences::OwnedSequence KrlTutorialSequences::Level2Sequence()
{
    auto sequence = std::make_unique<TutorialSequence>();
    const auto steps = sequence.get();
    SetTilesClickable(false);
    sequence->OnStart([this] {
        HoldLevel(true);
        EnableHighlight(true);
    });
    sequence->Append([this, steps] { ShowGoals(*steps); });

    // On this level the pile lists a triple of the first goal first.
    const auto tiles = PileTiles();
    // The first three places are read while building, and at() throws if the pile lists fewer
    // tiles.
    sequence->Append([this, steps, tile = tiles.at(0)] {
        // ShowGoals gives a next action to both the message and the background. Whichever was
        // tapped, the other must be disarmed, or a later tap could advance the sequence past a
        // tile.
        _parts.tutorialBackgroundModule->DisableTapAnywhereButton();
        Messages().HideAll();
        Messages().RemoveListenersFromRectMessage();
        PointAtTile(*steps, tile);
    });
    for (const Tile& tile : {tiles.at(1), tiles.at(2)})
        sequence->Append([this, steps, tile] { PointAtTile(*steps, tile); });

    sequence->OnComplete([this] {
        DataManager::Get()->GetTutorialData().CompleteStep(*_parts.level2TutorialStep);
        SetGoalsInFocus(false);
        StopPointers();
        ReleaseTiles();
        HoldLevel(false);
        DisableHighlight(true, false);
    });
    return sequence;
}

void KrlTutorialSequences::ShowGoals(TutorialSequence& sequence) const
{
    SetGoalsInFocus(true);
    Messages().ShowRectMessage("vq_tutorial_level_two_no_image", _parts.topHud->GetFirstTargetView()->Owner(),
                               RectMessagePosition::BELOW, TutorialMessagesModule::Distance::LONG, true, false,
                               sequence.NextAction());
    _parts.tutorialBackgroundModule->EnableTapAnywhereButton(sequence.NextAction());
    _parts.tutorialArrowPointerModule->Play(_parts.topHud->GetLastTargetView()->Owner(), PointerDirection::LEFT,
                                            PointerOffset::SMALL, 0.5f);
}

std::vector<KrlTutorialSequences::CollectableLesson> KrlTutorialSequences::DueCollectableLessons()
{
    std::vector<CollectableLesson> lessons;
    // The result is empty when no taught tile is still in the pile, and then no collectable
    // sequence is queued.
    for (const auto& tutorial : TripleMatchGameManager::Instance()->CollectableTutorials())
    {
        // A pre-game bolt may have cleared the tile already.
        if (tutorial.tile && tutorial.tile->Owner()->ActiveInHierarchy() && !tutorial.tile->IsInBottomBar())
            lessons.push_back({tutorial.step, tutorial.tile});
    }
    return lessons;
}

KrlTutorialSequences::OwnedSequence KrlTutorialSequences::CollectableSequence(std::vector<CollectableLesson> lessons)
{
    auto sequence = std::make_unique<TutorialSequence>();
    const auto steps = sequence.get();
    SetTilesClickable(false);
    for (const CollectableLesson& lesson : lessons)
        lesson.step->isTutorialStepRunning = true;
    // The full list is copied now, because TakeStreakPair removes the pair from it below and those
    // two steps must be completed as well.
    sequence->OnComplete([this, lessons] { CompleteCollectables(lessons); });

    const auto teach = [&](std::vector<CollectableLesson> together, std::string messageKey) {
        // The step runs after this method has returned, so it copies the lessons, the key and the
        // raw sequence pointer instead of referring to locals.
        sequence->Append([=, this] {
            // A lone lesson uses hand 0; the streak pair uses hands 0 and 1 together.
            int pointerIndex = 0;
            for (const CollectableLesson& lesson : together)
                PointAtTile(*steps, lesson.tile, pointerIndex++);
            ShowMessageAtBar(messageKey);
            _parts.tutorialBackgroundModule->Show({}, false);
        });
    };
    // Given lightning, another collectable and clock, the other is taught alone first and the pair
    // follows, which makes two steps for three lessons. Lightning without clock stays in the list
    // and is taught alone with its own text.
    const auto streakPair = TakeStreakPair(lessons);
    for (const CollectableLesson& lesson : lessons)
        teach({lesson}, lesson.step->stepLocalizationString);
    if (!streakPair.empty())
        teach(streakPair, "pwx_tutorial_streak");
    return sequence;
}

std::vector<KrlTutorialSequences::CollectableLesson> KrlTutorialSequences::TakeStreakPair(
    std::vector<CollectableLesson>& lessons) const
{
    const auto lightning = std::ranges::find(lessons, _parts.lightningTutorialStep, &CollectableLesson::step);
    const auto clock = std::ranges::find(lessons, _parts.clockTutorialStep, &CollectableLesson::step);
    if (lightning == lessons.end() || clock == lessons.end())
        return {};
    // The two lessons are copied out first, since erasing moves the elements and leaves both
    // iterators invalid.
    const std::vector pair = {*lightning, *clock};
    std::erase_if(lessons,
                  [&](const auto& lesson) { return lesson.step == pair[0].step || lesson.step == pair[1].step; });
    return pair;
}

void KrlTutorialSequences::CompleteCollectables(const std::vector<CollectableLesson>& lessons) const
{
    // The dim is left up here. A power-up lesson that follows shows it again or hides it for its
    // move; otherwise the master's completion hides it.
    Messages().HideRectMessage();
    StopPointers();
    ReleaseTiles();
    for (const CollectableLesson& lesson : lessons)
    {
        lesson.step->isTutorialStepRunning = false;
        DataManager::Get()->GetTutorialData().CompleteStep(*lesson.step);
    }
}

}
