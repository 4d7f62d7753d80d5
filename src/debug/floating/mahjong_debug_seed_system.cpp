#include "debug/floating/mahjong_debug_seed_system.h"

#include "debug/floating/debug_floating_page_template.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "foundation/events/game_event_listener.h"
#include "foundation/logging/debug.h"
#include "kit/kit.h"
#include "metagame/hub/game_flow_state.h"
#include "metagame/progression/level_attempt_data.h"
#include "runtime/format.h"
#include "runtime/parse.h"
#include "tile_match/gameplay/level_manager.h"
#include "tile_match/gameplay/mahjong_events_manager.h"
#include "tile_match/level_data/krl_data_manager.h"
#include "tile_match/level_data/layered/level.h"

namespace Tumbletile
{

namespace
{

/// Nothing for an empty field; an empty optional for one that is not a whole number.
std::optional<std::optional<int>> ReadNumber(const Ref<Ui::TextInput>& input)
{
    if (input->Text().empty())
        return std::optional<int>();
    if (const auto number = TryParse<int>(input->Text()))
        return number;
    Debug::LogWarning("not a whole number: " + input->Text());
    return std::nullopt;
}

}

void MahjongDebugSeedSystem::Setup()
{
    _ui.restart->OnClick.Add(this, &MahjongDebugSeedSystem::RestartLevelWithSeedOverride);
    _ui.resetCurrentTries->OnClick.Add(this, &MahjongDebugSeedSystem::ResetCurrentTries);
    _ui.load->OnClick.Add(this, &MahjongDebugSeedSystem::LoadLevel);
    _ui.enableOnCompletedLevelsToggle->OnValueChanged.Add(this, &MahjongDebugSeedSystem::ToggleOnCompletedLevels);
    _ui.allowSpecialTilesToggle->SetIsOnWithoutNotify(
        KrlDataManager::Get()->GetSeedSystem().allowSpecialTilesOnLevelConstruction);
    Listen(Owner(), MahjongEventsManager::Events().onSeedSet, Ref(this), &MahjongDebugSeedSystem::OnSeedSet);
}

void MahjongDebugSeedSystem::UpdateView()
{
    const SeedSystem& seeds = KrlDataManager::Get()->GetSeedSystem();
    _ui.seedText->SetText(Format(SeedString, seeds.currentSeed));
    _ui.uniqueTilesText->SetText(Format(UniqueTilesString, seeds.currentUniqueTiles));
    ShowTries();
}

void MahjongDebugSeedSystem::RestartLevelWithSeedOverride()
{
    // Both fields are read before anything changes, so that a typing slip costs no attempt.
    const auto seed = ReadNumber(_ui.seedOverride);
    const auto tiles = ReadNumber(_ui.tilesOverride);
    if (!seed || !tiles)
        return;

    KrlDataManager& hub = *KrlDataManager::Get();
    SeedSystem& seeds = hub.GetSeedSystem();
    seeds.allowSpecialTilesOnLevelConstruction = _ui.allowSpecialTilesToggle->IsOn();
    if (!*seed && !*tiles)
    {
        seeds.overrideSeed = false;
        seeds.overrideTiles = false;
    }
    else
    {
        // Opening the level again counts the attempt back.
        hub.GetLevelAttemptData().DebugRemoveOneAttempt();
        seeds.overrideSeed = seed->has_value();
        if (*seed)
            seeds.currentSeed = **seed;
        seeds.overrideTiles = tiles->has_value();
        if (*tiles)
            seeds.currentUniqueTiles = **tiles;
    }
    // From the home screen there is no level to give up, and the level opens with the seed as it is; a level that is
    // already being given up is given up once.
    using enum GameFlowState;
    GameFlowState state = hub.GetGameFlowState();
    // A level is given up from play, a pause, its opening, its results or the revive offer. While the last move of a
    // won or lost level plays out, its end is shown at once, so that a win pays what its results pay; a revive being
    // played is over.
    if (state == LevelWon || state == LevelLost)
        hub.OnLevelVisualyCompleted();
    else if (state == Revive)
        hub.DebugTransitionToState(LevelTimerRunning);
    state = hub.GetGameFlowState();
    if (state != Home && state != LevelAbandoned)
        hub.DebugTransitionToState(LevelAbandoned);
    hub.OpenLevel(true);
}

void MahjongDebugSeedSystem::LoadLevel()
{
    // The number is the level's, as the player counts it and the core page's jump takes it.
    const auto level = ReadNumber(_ui.levelOverride);
    if (!level || !*level || !KrlDataManager::Get()->DebugSetGlobalLevelIndex(**level))
        return;
    RestartLevelWithSeedOverride();
}

void MahjongDebugSeedSystem::ResetCurrentTries()
{
    KrlDataManager::Get()->GetLevelAttemptData().DebugResetAttempts();
    ShowTries();
}

void MahjongDebugSeedSystem::ToggleOnCompletedLevels(bool value)
{
    KrlDataManager::Get()->GetSeedSystem().enabledOnAlreadyCompletedLevels = value;
}

void MahjongDebugSeedSystem::ShowTries() const
{
    _ui.triesText->SetText(
        Format(triesString, KrlDataManager::Get()->GetLevelAttemptData().AttemptNumber(), levelTries));
}

void MahjongDebugSeedSystem::OnSeedSet(const LevelSeedDistribution& distribution)
{
    if (const auto board = LevelManager::Get())
    {
        if (const Level* level = board->LevelBeingDealt())
        {
            _ui.hashText->SetText(level->GetSHA256HashCode());
            levelTries = level->tries;
        }
    }
    UpdateView();
    KrlDataManager& hub = *KrlDataManager::Get();
    _ui.levelOverride->SetTextWithoutNotify(ToText(hub.CurrentLevelIndexInProgression() + 1));
    _ui.background->SetColor(distribution.type == DistributionType::fallback     ? _ui.fallbackColor
                             : distribution.type == DistributionType::overriding ? _ui.overrideColor
                                                                                 : Kit::Plain::Ground);
}

Ref<MahjongDebugSeedSystem> BuildMahjongDebugSeedSystem()
{
    namespace Plain = Kit::Plain;
    FloatingPageParts parts = BuildFloatingPageParts("Seed", FloatingPageButtonPlace(3));
    const Ui::Node panel = parts.panel;
    // The pile deals by the engine's random numbers: only a layered level's deal has a seed and a hash to show.
    const auto hash = Plain::Label(panel, "no layered level dealt yet");
    const auto seed = Plain::Label(panel, "");
    const auto uniqueTiles = Plain::Label(panel, "");
    const auto tries = Plain::Label(panel, "");
    const auto seedRow = Plain::Row(panel);
    const auto seedInput = Plain::TextInput(seedRow, "SeedInput", "seed");
    const auto tilesInput = Plain::TextInput(seedRow, "TilesInput", "kinds");
    const auto restart = Plain::Button(seedRow, "SeedRestart", "Restart");
    const auto levelRow = Plain::Row(panel);
    const auto levelInput = Plain::TextInput(levelRow, "SeedLevelInput", "level");
    const auto load = Plain::Button(levelRow, "SeedLoadLevel", "Load level");
    const auto resetTries = Plain::Button(panel, "SeedResetTries", "Attempts from 1", Tone::Danger);
    const auto completed = Plain::Toggle(panel, "SeedOnCompletedLevels", "Also on completed levels");
    const auto special = Plain::Toggle(panel, "SeedSpecialTiles", "Special tiles");
    return parts.root.Add<MahjongDebugSeedSystem>({
        .page = parts.wiring,
        .background = parts.frame,
        .hashText = hash,
        .seedText = seed,
        .uniqueTilesText = uniqueTiles,
        .triesText = tries,
        .enableOnCompletedLevelsToggle = completed,
        .allowSpecialTilesToggle = special,
        .seedOverride = seedInput,
        .tilesOverride = tilesInput,
        .levelOverride = levelInput,
        .restart = restart,
        .resetCurrentTries = resetTries,
        .load = load,
        .overrideColor = Color::Hex(0x3A5A2E),
        .fallbackColor = Color::Hex(0x6A3A22),
    });
}

}
