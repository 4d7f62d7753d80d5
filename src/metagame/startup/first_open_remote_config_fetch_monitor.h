#pragma once

/// Holds the very first launch back until remote configuration has arrived, so that the first levels follow it.

namespace Tumbletile::FirstOpenRemoteConfigFetchMonitor
{

/// In milliseconds, counted from the answer to the tracking question.
inline constexpr int Timeout = 10000;
inline constexpr const char* FirstLaunchKey = "first_open_rc_first_launch";

/// Start-up hook, before the first scene.
void Initialize();

/// Always true on later launches. On the first, true once the fetch has ended, timed out or proved impossible.
bool CanProceedToGameplay();

}
