/*
 * Gives the goods' keys and the life limit one compile-time definition that every including file
 * shares. The keys are plain character pointers, so `==` between two of them compares addresses;
 * compare them through `std::string` or `std::string_view`.
 */
#pragma once

/// The keys of the goods, and the numbers that go with them.

namespace Tumbletile::ConstantsDEZ
{

inline constexpr int MAX_LIVES = 5;

inline constexpr const char* NONE_ID = "none";
// An item's key is also the stem of its save key, as in "coins_InventoryItem", so changing the
// text would leave amounts already stored under the old key unread.
inline constexpr const char* COINS_KEY = "coins";
inline constexpr const char* LIVES_KEY = "lives";
inline constexpr const char* LIVES_BANK_KEY = "lives_bank";
inline constexpr const char* POWERUP1_KEY = "powerup1";
inline constexpr const char* POWERUP2_KEY = "powerup2";
inline constexpr const char* POWERUP3_KEY = "powerup3";
inline constexpr const char* FREEZE_KEY = "freeze";
inline constexpr const char* BOOSTER1_KEY = "booster1";
// The text does not follow the pattern of `BOOSTER1_KEY`, so do not derive keys from the
// constants' names.
inline constexpr const char* BOOSTER2_KEY = "extra_time_booster";
inline constexpr const char* REVIVE_KEY = "revive";
inline constexpr const char* DOUBLE_WEEKLY_TOKENS_KEY = "double_weekly_tokens";
inline constexpr const char* STAR_CHEST_KEY = "star_chest";
inline constexpr const char* LEVEL_CHEST_KEY = "level_chest";
inline constexpr const char* WINNING_STREAK_KEY = "winning_streak";

}
