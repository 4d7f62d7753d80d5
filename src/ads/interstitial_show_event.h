#pragma once

#include "runtime/enum_names.h"

namespace Tumbletile
{

/// The moments at which an interstitial may show. Each has its own remote probability.
enum class InterstitialShowEvent
{
    NewGame,
    EndGameBeforeResults,
    EndGameAfterResults,
    EndRoundBeforeResults,
    EndRoundAfterResults,
    CloseMenu,
    BackFromBackground,
    BackToMainMenu,
};
TUMBLETILE_ENUM_NAMES(InterstitialShowEvent, NewGame, EndGameBeforeResults, EndGameAfterResults, EndRoundBeforeResults,
                      EndRoundAfterResults, CloseMenu, BackFromBackground, BackToMainMenu);

}
