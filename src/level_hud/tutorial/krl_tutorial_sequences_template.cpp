/*
 * Builds the objects the tutorials need and wires them into one KrlTutorialSequences component.
 * The messages get a canvas of their own, the hands and the arrow share a second one with the
 * director, and the dim brings its own.
 */
#include "level_hud/tutorial/krl_tutorial_sequences.h"

#include "engine/assets/asset_link.h"
#include "kit/canvases.h"
#include "level_hud/top/top_hud.h"
#include "level_hud/tutorial/tutorial_background_module.h"
#include "level_hud/tutorial/tutorial_manager.h"
#include "level_hud/tutorial/tutorial_messages_module.h"
#include "level_hud/tutorial/tutorial_pointer_module.h"
#include "level_hud/tutorial/tutorial_step.h"

namespace Tumbletile
{

Ref<KrlTutorialSequences> BuildTutorials(const TopHudParts& topHud, Ref<BottomHud> bottomHud)
{
    // A step is an asset found by name, so "first_game" is loaded from "tutorials/first_game".
    const auto step = [](const std::string& name) { return AssetLink<TutorialStep>("tutorials/" + name).Get(); };

    // The director reaches the messages through TutorialManager::Get(), which is why they are not
    // in the wiring below.
    const auto messages = Kit::Canvas("TutorialMessagesCanvas", Kit::Layer::Tutorial);
    messages.Add<TutorialManager>(BuildTutorialMessages(messages));
    const auto pointers = Kit::Canvas("TutorialPointersCanvas", Kit::Layer::Hud, {}, 40);

    // Two hands are needed because the streak lesson points at two tiles at once, with indices 0
    // and 1.
    return pointers.Add<KrlTutorialSequences>({
        .topHud = topHud.hud,
        .bottomHud = std::move(bottomHud),
        .topHudFocusCanvas = topHud.focusCanvas,
        .tutorialBackgroundModule = BuildTutorialBackground(),
        .tutorialHandPointerModules = {BuildTutorialHand(pointers), BuildTutorialHand(pointers)},
        .tutorialArrowPointerModule = BuildTutorialArrow(pointers),
        .gameTutorialStep = step("first_game"),
        .level2TutorialStep = step("second_level"),
        .lightningTutorialStep = step("collectable_lightning"),
        .clockTutorialStep = step("collectable_clock"),
    });
}

}
