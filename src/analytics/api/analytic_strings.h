#pragma once

/// The texts that the challenges pass to the challenge events.
namespace Tumbletile::AnalyticStrings
{

// Why a challenge ended.
constexpr const char* EXPIRED = "expired";
constexpr const char* COMPLETED = "completed";
constexpr const char* LOST = "lost";
constexpr const char* EXIT = "exit";

// A challenge's state, until the player's progress replaces it with a number.
constexpr const char* NOT_VISIBLE = "-2";
constexpr const char* VISIBLE_BUT_INACTIVE = "-1";
constexpr const char* ACTIVE = "0";

// Each challenge's state property and name.
constexpr const char* TOURNAMENT_STATE = "tournament_state";
constexpr const char* TOURNAMENT_NAME = "Tournament";
constexpr const char* GEM_STATE = "gem_state";
constexpr const char* GEM_NAME = "GemChallenge";
constexpr const char* RIVER_STATE = "first_try_state";
constexpr const char* RIVER_NAME = "FirstTryChallenge";
constexpr const char* CAR_STATE = "no_loss_race_state";
constexpr const char* CAR_NAME = "NoLossRace";
constexpr const char* RENOVATE_STATE = "renovate_state";
constexpr const char* RENOVATE_NAME = "Renovate";
constexpr const char* JIGSAW_STATE = "jigsaw_state";
constexpr const char* JIGSAW_NAME = "Jigsaw";

}
