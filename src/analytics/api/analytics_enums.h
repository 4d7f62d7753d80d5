/*
 * Defines the values that analytics events report, together with their names.
 * TUMBLETILE_ENUM_NAMES lists the values of each enum a second time, and the
 * AanalyticsNameAttribute tables give some of them a text of their own. A new value therefore has
 * to be entered in its name list as well, and changing a tag changes the name under which later
 * events arrive.
 */
#pragma once

#include "foundation/utilities/analytics_name.h"

namespace Tumbletile
{

// Analytics starts out on Game, and it is the one screen for which the longest ad event name also
// carries the mode.
enum class AppScreen
{
    Game,
    EndGame,
    EndRound,
    Pause,
    Settings,
    Levels,
    JourneyLevels,
    Store,
    Restart,
    Revive,
    NeedAnotherPowerUp,
    Booster,
    Chest,
    NewJourney,
    EndOfJourney,
    PlayMoreLevelsToUnlockJourney,
};
TUMBLETILE_ENUM_NAMES(AppScreen, Game, EndGame, EndRound, Pause, Settings, Levels, JourneyLevels, Store, Restart,
                      Revive, NeedAnotherPowerUp, Booster, Chest, NewJourney, EndOfJourney,
                      PlayMoreLevelsToUnlockJourney);

// Holds only the values that need a text of their own. "need_another_pu" and "x_until_journey"
// could not be derived from the names of their values.
template <>
inline constexpr auto AanalyticsNameAttribute<AppScreen> = std::array{
    AnalyticsTag{AppScreen::EndGame, "end_game"},
    AnalyticsTag{AppScreen::EndRound, "end_round"},
    AnalyticsTag{AppScreen::JourneyLevels, "journey_levels"},
    AnalyticsTag{AppScreen::NeedAnotherPowerUp, "need_another_pu"},
    AnalyticsTag{AppScreen::NewJourney, "new_journey"},
    AnalyticsTag{AppScreen::EndOfJourney, "end_of_journey"},
    AnalyticsTag{AppScreen::PlayMoreLevelsToUnlockJourney, "x_until_journey"},
};

// With Default as the only value, the mode in ad events is the same each time.
enum class GameMode
{
    Default,
};
TUMBLETILE_ENUM_NAMES(GameMode, Default);

enum class ThemeItem
{
    CardBack,
    Background,
};
TUMBLETILE_ENUM_NAMES(ThemeItem, CardBack, Background);

template <>
inline constexpr auto AanalyticsNameAttribute<ThemeItem> = std::array{AnalyticsTag{ThemeItem::CardBack, "card_back"}};

enum class TutorialSource
{
    FirstOpen,
    Menu,
};
TUMBLETILE_ENUM_NAMES(TutorialSource, FirstOpen, Menu);

enum class TutorialScreen
{
    Screen1,
    Screen2,
};
TUMBLETILE_ENUM_NAMES(TutorialScreen, Screen1, Screen2);

enum class GameItem
{
    RemoveAds,
};
TUMBLETILE_ENUM_NAMES(GameItem, RemoveAds);

template <>
inline constexpr auto AanalyticsNameAttribute<GameItem> = std::array{AnalyticsTag{GameItem::RemoveAds, "remove_ads"}};

enum class InAppPurchaseEvent
{
    Click,
    Complete,
    Fail,
    Cancel,
};
TUMBLETILE_ENUM_NAMES(InAppPurchaseEvent, Click, Complete, Fail, Cancel);

/// Numbered differently from the ad module's own kinds.
enum class AdvertisementType
{
    // Banner is 0 here but 3 in ZQAdType, where 0 is Interstitial. A cast between the two would
    // turn one kind into another, so convert value by value.
    Banner,
    Interstitial,
    FastInterstitial,
    MediumRect,
    Rewarded,
    FastRewarded,
};
TUMBLETILE_ENUM_NAMES(AdvertisementType, Banner, Interstitial, FastInterstitial, MediumRect, Rewarded, FastRewarded);

// The fast kinds have tags of their own, so their events stay apart from the plain ones, as in
// "zq_ads_fast_rewarded_" followed by the event's name.
template <>
inline constexpr auto AanalyticsNameAttribute<AdvertisementType> = std::array{
    AnalyticsTag{AdvertisementType::FastInterstitial, "fast_interstitial"},
    AnalyticsTag{AdvertisementType::MediumRect, "medium_rect"},
    AnalyticsTag{AdvertisementType::FastRewarded, "fast_rewarded"},
};

// Fills the "event" parameter of an ad view and the part after the ad type in its one-word names.
enum class AdvertisementEvent
{
    Click,
    Show,
    Close,
    Impression,
};
TUMBLETILE_ENUM_NAMES(AdvertisementEvent, Click, Show, Close, Impression);

/// Where a promoted game is shown.
enum class CrossPromoMediaTypes
{
    // Stands first, so a value-initialized variable reads as Unknown.
    Unknown,
    VideoPopup,
    Banner,
    Icon,
    Text,
    SettingsButtonIcon,
    MoreGamesPanelIcons,
    // The name list below repeats this spelling, so a rename has to change both.
    MiniStorePainelIcons,
};
TUMBLETILE_ENUM_NAMES(CrossPromoMediaTypes, Unknown, VideoPopup, Banner, Icon, Text, SettingsButtonIcon,
                      MoreGamesPanelIcons, MiniStorePainelIcons);

namespace Analytics
{

// Listeners of OnGame receive just this value, with no further data about the game.
enum class GameEvent
{
    Start,
    Finish,
    Win,
    Lose,
};
TUMBLETILE_ENUM_NAMES(GameEvent, Start, Finish, Win, Lose);

enum class TutorialAction
{
    Open,
    Finish,
    Skip,
};
TUMBLETILE_ENUM_NAMES(TutorialAction, Open, Finish, Skip);

enum class VIPOpenSource
{
    Settings,
    Button,
    LockedContent,
};
TUMBLETILE_ENUM_NAMES(VIPOpenSource, Settings, Button, LockedContent);

// The numbers are positions and not lengths: Month is 1 and HalfYear is 2.
enum class VIPSubscriptionModel
{
    Week,
    Month,
    HalfYear,
    Year,
};
TUMBLETILE_ENUM_NAMES(VIPSubscriptionModel, Week, Month, HalfYear, Year);

}
}
