/*
 * Teaches a power-up by dimming the level and pointing a hand at its button until it is used. A
 * table row gives the item, its message and the BottomHud methods to call, so one pair of steps
 * serves the whole table. PowerUpSequence puts WaitForAMove in front where a move is needed,
 * PointAtButton holds the level, and CompletePowerUp records the lesson and releases the level.
 */
#include "foundation/events/base_events_manager.h"
#include "level_hud/bottom/bottom_hud.h"
#include "level_hud/tutorial/krl_tutorial_sequences.h"
#include "level_hud/tutorial/tutorial_data.h"
#include "level_hud/tutorial/tutorial_messages_module.h"
#include "level_hud/tutorial/tutorial_pointer_module.h"
#include "metagame/hub/data_manager.h"
#include "tile_match/pile_2d/tile_view.h"

namespace Tumbletile
{

std::vector<KrlTutorialSequences::PowerUpLesson> KrlTutorialSequences::PowerUpLessons()
{
    return {
        {{ConstantsDEZ::POWERUP1_KEY}, "vq_tutorial_magnet", &BottomHud::SetMagnetState, &BottomHud::MagnetInventory},
        {{ConstantsDEZ::POWERUP2_KEY}, "vq_tutorial_undo", &BottomHud::SetUndoState, &BottomHud::UndoInventory, true},
        {{ConstantsDEZ::POWERUP3_KEY},
         "vq_tutorial_shuffle",
         &BottomHud::SetShuffleState,
         &BottomHud::ShuffleInventory},
        {{ConstantsDEZ::FREEZE_KEY}, "vq_tutorial_freeze", &BottomHud::SetFreezeState, &BottomHud::FreezeInventory},
    };
}

KrlTutorialSequences::OwnedSequence KrlTutorialSequences::PowerUpSequence(const PowerUpLesson& lesson)
{
    auto sequence = std::make_unique<TutorialSequence>();
    const auto steps = sequence.get();
    // Undo gets two steps, the move and then the button; the other power-ups get the button alone.
    if (lesson.followsAMove)
        sequence->Append([this, steps] { WaitForAMove(*steps); });
    // The lesson is captured by value because the list it comes from is gone by the time the
    // master plays this step.
    sequence->Append([this, steps, lesson] { PointAtButton(*steps, lesson); });
    sequence->OnComplete([this, lesson] { CompletePowerUp(lesson); });
    return sequence;
}

void KrlTutorialSequences::WaitForAMove(TutorialSequence& sequence) const
{
    // The dim of an earlier tutorial would keep the tap from the pile.
    DisableHighlight(true, false);
    // HoldLevel is not called until PointAtButton, so this step locks the pause button without
    // stopping the countdown.
    _parts.bottomHud->SetPauseButtonState(false);
    for (const Tile& tile : PileTiles())
    {
        // Whichever tile is tapped can move the sequence on; PointAtButton then takes the
        // callbacks off the rest through ReleaseTiles.
        tile->SetInTutorial(true);
        tile->SetTutorialCallback(sequence.NextAction());
    }
}

void KrlTutorialSequences::PointAtButton(TutorialSequence& sequence, const PowerUpLesson& lesson)
{
    constexpr Ui::Insets PowerUpButtonsTutorialPadding = {.top = -80};

    // ReleaseTiles makes the tiles clickable, so it has to run before they are locked.
    ReleaseTiles();
    SetTilesClickable(false);
    HoldLevel(true);
    EnableHighlight(true, lesson.followsAMove ? [] { BaseEventsManager::Get()->OnEnableInput(); } : Action());

    const auto hud = _parts.bottomHud;
    const auto button = std::invoke(lesson.setState, *hud, BottomHudButtonState::Tutorial)->Owner();
    Messages().ShowRectMessage(lesson.messageKey, button, RectMessagePosition::ABOVE,
                               TutorialMessagesModule::Distance::LONG, true, false);

    const auto hand = _parts.tutorialHandPointerModules.front();
    hand->Play(button, PointerDirection::DOWN, PointerOffset::NONE, 1, PowerUpButtonsTutorialPadding);
    // Tapping the hand uses the power-up but does not itself advance the sequence; that is left to
    // the callback given to the bar.
    hand->SetCallback([hud, use = lesson.use] { std::invoke(use, *hud); });
    hud->SetTutorialCallback(sequence.NextAction());
}

void KrlTutorialSequences::CompletePowerUp(const PowerUpLesson& lesson)
{
    DataManager::Get()->GetTutorialData().OnCompleteStepForInventoryItem(lesson.item);
    StopPointers();
    Messages().HideAll();
    ReleaseTiles();
    std::invoke(lesson.setState, *_parts.bottomHud, BottomHudButtonState::Available);
    HoldLevel(false);
    DisableHighlight(true, false);
}

}
