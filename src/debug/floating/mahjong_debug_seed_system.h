#pragma once

#include "debug/floating/debug_floating_page.h"
#include "engine/ui/node.h"

namespace Tumbletile
{

struct LevelSeedDistribution;

namespace Ui
{
class TextInput;
class Toggle;
}

/// The tester's panel for playing the running level again with another seed or number of kinds, or another level.
class MahjongDebugSeedSystem final : public DebugFloatingPage
{
public:
    static constexpr const char* SeedString = "Seed: {0}";
    static constexpr const char* UniqueTilesString = "Unique Tiles: {0}";
    static constexpr const char* triesString = "Attempt: {0} fallback: {1}";

    struct Wiring
    {
        DebugFloatingPage::Wiring page;
        Ref<Ui::Image> background;
        Ref<Ui::Label> hashText, seedText, uniqueTilesText, triesText;
        Ref<Ui::Toggle> enableOnCompletedLevelsToggle, allowSpecialTilesToggle;
        Ref<Ui::TextInput> seedOverride, tilesOverride, levelOverride;
        Ref<Ui::Button> restart, resetCurrentTries, load;
        Color overrideColor;
        Color fallbackColor;
    };

    explicit MahjongDebugSeedSystem(Wiring wiring) : DebugFloatingPage(wiring.page), _ui(std::move(wiring)) {}

    /// Nothing changes unless both fields are empty or whole numbers.
    void RestartLevelWithSeedOverride();
    /// The field counts levels from 1; a number below changes nothing.
    void LoadLevel();
    void ResetCurrentTries();
    void ToggleOnCompletedLevels(bool value);
    void OnSeedSet(const LevelSeedDistribution& distribution);

protected:
    void Setup() override;
    void UpdateView() override;

private:
    void ShowTries() const;

    Wiring _ui;
    int levelTries = -1;
};

/// Its button starts at the right edge of the screen.
Ref<MahjongDebugSeedSystem> BuildMahjongDebugSeedSystem();

}
