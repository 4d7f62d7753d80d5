#pragma once

#include "analytics/api/analytics_enums.h"
#include "analytics/api/parameter.h"

/// Screens, games, rounds, themes, the tutorial and the videos offered inside a level.
namespace Tumbletile::Analytics
{

/// Sets the current screen and raises `OnShowScreen` even before `Initialize`.
void ShowScreen(AppScreen screen);

void Game(GameEvent gameEvent, int score, const Parameters& extraParams = {});
void GameMode(Tumbletile::GameMode mode, GameEvent gameEvent, int score);
void Round(GameEvent gameEvent, int score);
void RoundMode(Tumbletile::GameMode mode, GameEvent gameEvent, int score);
void DailyChallenge(Tumbletile::GameMode mode, GameEvent gameEvent, const std::string& date);

void UseTheme(ThemeItem item, int value);
void UseTheme(ThemeItem item, const std::string& itemName);

void TutorialOpen(TutorialSource source);
void TutorialFinish();
void TutorialSkip(TutorialScreen screen);

void SendRewardedStart(const std::string& origin, int levelIndex, int refLevelIndex);
void SendRewardedDisplay(const std::string& origin, int levelIndex, int refLevelIndex);
void SendRewardedEnd(const std::string& origin, int levelIndex, int refLevelIndex, bool isFastRewarded);

void SetSkillCategorizationUserProperty(const std::string& skill);

}
