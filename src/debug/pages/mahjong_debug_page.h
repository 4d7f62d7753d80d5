#pragma once

#include "debug/menu/debug_menu_page.h"

namespace Tumbletile
{

/// The tile game's page of the debug menu: the floating pages, the remote progression's timings and the way taps pick
/// tiles.
class MahjongDebugPage final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Mahjong"; }

    void OnStart() override;

    /// Shows or hides every floating page, hidden ones included.
    static void OpenDebugFunctions(bool visible);
    static void CompleteAllLevels() {}
    static void DeserializeCustomProgression();
    static void DeserializeCurrentLevelFromCustomProgression();
    static void IncreaseRadius();
    static void DecreaseRadius();
    static void SetRaysToDefaultNumber();
    static void SetRaysToFew();
    static void SetRaysToVeryFew();
};

}
