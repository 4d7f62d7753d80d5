/*
 * Reports screens, games, rounds, themes, the tutorial and rewarded videos. Many calls send twice:
 * a general event with its details as parameters, and a second one whose name is built from those
 * details. Screen and mode calls first update the shared current screen or mode, so that the
 * events follow the change. `ShowScreen` and `Game` raise their listeners last.
 */
#include "analytics/api/gameplay_events.h"

#include "analytics/api/analytics.h"
#include "device/network.h"

namespace Tumbletile::Analytics
{
namespace
{

constexpr const char* GroupGame = "game";
constexpr const char* GroupTutorial = "tutorial";

// Each enum value is turned into its analytics name and fills the placeholder at its position, so
// the order of the arguments must match the pattern. A change to an analytics name also changes
// the event names built here.
template <class... Enums>
std::string EventName(std::string_view pattern, Enums... values)
{
    return Format(pattern, GetAnalyticsName(values)...);
}

void SendScore(const std::string& name, GameEvent gameEvent, int score)
{
    SendEvent(GroupGame, name, {{"event", GetAnalyticsName(gameEvent)}, {"score", score}});
}

// The type is written in full because inside this namespace `GameMode` names the function below.
// The last parameter is whatever sets the callers apart: a score or a date.
void SendInMode(const std::string& name, Tumbletile::GameMode mode, GameEvent gameEvent, Parameter last)
{
    SendEvent(GroupGame, name, {{"mode", GetAnalyticsName(mode)}, {"event", GetAnalyticsName(gameEvent)}, last});
}

// Both level indices go out as text. The optional parameter is added at the end, and the display
// event leaves it out.
void SendRewarded(const std::string& name, const std::string& origin, int levelIndex, int refLevelIndex,
                  std::optional<Parameter> last = {})
{
    Parameters parameters{
        {"origin", origin}, {"level_index", ToText(levelIndex)}, {"ref_level_index", ToText(refLevelIndex)}};
    if (last)
        parameters.push_back(*last);
    SendEvent(GroupGame, name, parameters);
}

Parameter Action(TutorialAction action)
{
    return {"action", GetAnalyticsName(action)};
}

}

void ShowScreen(AppScreen screen)
{
    // Set first, so that the events and the listeners below already find the new screen.
    SetCurrentAppScreen(screen);
    SendEvent(GroupGame, "zq_screen_show", {{"screen", GetAnalyticsName(screen)}});
    SendDuplicated(GroupGame, EventName("zq_screen_{0}_show", screen));
    OnShowScreen().InvokeGuarded(screen);
}

void Game(GameEvent gameEvent, int score, const Parameters& extraParams)
{
    SendScore("zq_game", gameEvent, score);
    Parameters parameters = extraParams;
    // The start event named after the game event has no score, though the general event above
    // sends it even then. For other events the score goes in front of the extra parameters.
    if (gameEvent != GameEvent::Start)
        parameters.insert(parameters.begin(), {"score", score});
    SendEvent(GroupGame, EventName("zq_game_{0}", gameEvent), parameters);
    OnGame().InvokeGuarded(gameEvent);
}

void GameMode(Tumbletile::GameMode mode, GameEvent gameEvent, int score)
{
    SetCurrentGameMode(mode);
    SendInMode("zq_game_mode", mode, gameEvent, {"score", score});
    SendDuplicated(GroupGame, EventName("zq_game_{0}_{1}", mode, gameEvent));
}

void Round(GameEvent gameEvent, int score)
{
    SendScore("zq_round", gameEvent, score);
    SendDuplicated(GroupGame, EventName("zq_round_{0}", gameEvent));
}

void RoundMode(Tumbletile::GameMode mode, GameEvent gameEvent, int score)
{
    SetCurrentGameMode(mode);
    SendInMode("zq_round_mode", mode, gameEvent, {"score", score});
    SendDuplicated(GroupGame, EventName("zq_round_{0}_{1}", mode, gameEvent));
}

void DailyChallenge(Tumbletile::GameMode mode, GameEvent gameEvent, const std::string& date)
{
    // Unlike `GameMode` and `RoundMode`, this leaves the current mode as it was. The date serves
    // as the id.
    SendInMode("zq_daily_challenge", mode, gameEvent, {"id", date});
    SendDuplicated(GroupGame, EventName("zq_daily_challenge_{0}_{1}", mode, gameEvent));
}

void UseTheme(ThemeItem item, int value)
{
    UseTheme(item, ToText(value));
}

void UseTheme(ThemeItem item, const std::string& itemName)
{
    // One text serves as both property name and event prefix. An item whose analytics name is
    // "card", used with value 3, sets "zq_theme_card" to "3" and sends "zq_theme_card_3".
    const std::string property = EventName("zq_theme_{0}", item);
    SetUserProperty(property, itemName);
    SendDuplicated(GroupGame, property + "_" + itemName);
}

void TutorialOpen(TutorialSource source)
{
    SendEvent(GroupTutorial, "zq_tutorial", {Action(TutorialAction::Open), {"source", GetAnalyticsName(source)}});
    SendDuplicated(GroupTutorial, EventName("zq_tutorial_{0}_{1}", TutorialAction::Open, source));
}

void TutorialFinish()
{
    // Finishing has neither a source nor a screen, so the action is the only parameter and the
    // only part added to the name.
    SendEvent(GroupTutorial, "zq_tutorial", {Action(TutorialAction::Finish)});
    SendDuplicated(GroupTutorial, EventName("zq_tutorial_{0}", TutorialAction::Finish));
}

void TutorialSkip(TutorialScreen screen)
{
    SendEvent(GroupTutorial, "zq_tutorial", {Action(TutorialAction::Skip), {"screen", GetAnalyticsName(screen)}});
    SendDuplicated(GroupTutorial, EventName("zq_tutorial_{0}_{1}", TutorialAction::Skip, screen));
}

void SendRewardedStart(const std::string& origin, int levelIndex, int refLevelIndex)
{
    // Reachability is read at the moment of the start and sent as the text "true" or "false", not
    // as a number.
    SendRewarded("zq_rewarded_start", origin, levelIndex, refLevelIndex,
                 Parameter("has_internet", Device::InternetReachability() != Device::NetworkReachability::NotReachable
                                               ? "true"
                                               : "false"));
}

void SendRewardedDisplay(const std::string& origin, int levelIndex, int refLevelIndex)
{
    SendRewarded("zq_rewarded_display", origin, levelIndex, refLevelIndex);
}

void SendRewardedEnd(const std::string& origin, int levelIndex, int refLevelIndex, bool isFastRewarded)
{
    SendRewarded("zq_rewarded_end", origin, levelIndex, refLevelIndex,
                 Parameter("type", isFastRewarded ? "fast" : "normal"));
}

void SetSkillCategorizationUserProperty(const std::string& skill)
{
    SetUserProperty("skill_cat", skill);
}

}
