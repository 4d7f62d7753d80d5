/*
 * Wires the buttons of the weekly developer menu to the challenge's controller and record. Token
 * buttons change the record first and then let the banner play the difference, while the week
 * buttons change only the theme and leave the progress alone. Work that has to wait for an
 * animation or a sprite runs as a routine.
 */
#include "challenges/weekly/weekly_challenge_dev_menu.h"

#include "challenges/core/challenge_dev_menu_template.h"
#include "challenges/weekly/weekly_challenge_controller.h"
#include "challenges/weekly/weekly_challenge_data_manager.h"
#include "challenges/weekly/weekly_challenge_view_main.h"
#include "challenges/weekly/weekly_challenge_week_loader.h"
#include "kit/kit.h"
#include "kit/plain.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "scenes/home/home_screen_panel.h"

namespace Tumbletile
{

namespace
{

// Stepping wraps round: one below 1 gives 52, and one above 52 gives 1.
constexpr int LastWeek = 52;

// Looked up at every call and dereferenced at once, so a loaded scene must have the controller
// whenever the menu is used.
WeeklyChallengeController& Challenge()
{
    return *WeeklyChallengeController::Get();
}

}

void WeeklyChallengeDevMenu::OnCreate()
{
    ChallengeDevMenu::OnCreate();
    _ui.skipTier->OnClick.Add(this, [this] {
        // Read at the click, so the gain fills the tier exactly: at 7 of 20 it adds 13, and the
        // next tier starts from 0.
        const Progress progress = Challenge().TierProgress();
        StartRoutine(AddTokens(progress.required - progress.collected));
    });
    _ui.plusOne->OnClick.Add(this, [this] { StartRoutine(AddTokens(1)); });
    _ui.plusTen->OnClick.Add(this, [this] { StartRoutine(AddTokens(10)); });
    _ui.plus1000->OnClick.Add(this, [this] { StartRoutine(AddTokens(1000)); });
    _ui.reset->OnClick.Add(this, &WeeklyChallengeDevMenu::Reset);
    _ui.minus->OnClick.Add(this, [this] { StartRoutine(UpdateWeekIndex(-1)); });
    _ui.plus->OnClick.Add(this, [this] { StartRoutine(UpdateWeekIndex(1)); });
}

void WeeklyChallengeDevMenu::OpenDevMenu()
{
    ChallengeDevMenu::OpenDevMenu();
    // The week may have changed while the menu was closed, so the label is filled at each opening.
    _ui.index->SetText(ToText(Challenge().Record().GetActiveWeekIndex()));
}

Task<> WeeklyChallengeDevMenu::AddTokens(int amount)
{
    // The menu covers the banner, so it leaves before the gain plays.
    CloseDevMenu();
    Challenge().CloseAllPanels(false);
    DuriRadiDurozavEventsManager::Get()->OnDisableInput();
    // The record has to change before the animation, because the banner works out the gain by
    // comparing the record with what it still shows.
    Challenge().Record().OnCollectWeeklyChallengeCollectable(amount, [] { Challenge().DevOnComplete(); });
    // Empty when the gain filled no tier. The reward itself was granted by the call above.
    if (const auto reward = co_await Challenge().DebugWeeklyAnimation())
        co_await _ui.homeScreenPanel->OnReceiveRewardAnimation({*reward}, true);
    // Matches OnDisableInput above, so an early return added between the two would have to call it
    // as well.
    DuriRadiDurozavEventsManager::Get()->OnEnableInput();
}

void WeeklyChallengeDevMenu::Reset()
{
    Challenge().CloseAllPanels(false);
    Challenge().DevelopmentReset();
    CloseDevMenu();
}

Task<> WeeklyChallengeDevMenu::UpdateWeekIndex(int change)
{
    // Both buttons stay off across the wait, or a second press could start from the same stored
    // week and lose a step.
    EnableDisable(false);
    int week = Challenge().Record().GetActiveWeekIndex() + change;
    if (week < 1)
        week = LastWeek;
    else if (week > LastWeek)
        week = 1;
    co_await WeeklyChallengeWeekLoader::Instance()->GetLargeSprite();
    UpdateDataAndUI(week);
    EnableDisable(true);
}

void WeeklyChallengeDevMenu::UpdateDataAndUI(int week) const
{
    // The week is stored first because LoadWeeklySave takes the theme from the record.
    Challenge().Record().SetWeeklyIndex(week);
    _ui.index->SetText(ToText(week));
    Challenge().LoadWeeklySave();
    Challenge().GetMainPanel().As<WeeklyChallengeViewMain>()->UpdateBannerImages();
}

void WeeklyChallengeDevMenu::EnableDisable(bool enable) const
{
    _ui.minus->SetInteractable(enable);
    _ui.plus->SetInteractable(enable);
}

Ref<WeeklyChallengeDevMenu> BuildWeeklyDevMenu(Ref<HomeScreenPanel> home)
{
    namespace Plain = Kit::Plain;
    const auto menu = DevMenuFrame(home, "WeeklyDevMenu", "Weekly challenge", {"Weekly", 0});
    const auto tokens = Plain::Section(menu.body, "Tokens");
    const auto amounts = Plain::Row(tokens);
    const auto theme = Plain::Section(menu.body, "Theme");
    const auto week = Plain::Value(theme, "Week");
    const auto stepper = Plain::Row(theme);
    // Designated initialisers must follow the order in which Wiring declares its fields, so the
    // layout is decided by the parent given to each button and not by the order here.
    return menu.root.Add<WeeklyChallengeDevMenu>({
        .menu = menu.wiring,
        .skipTier = Plain::Button(tokens, "SkipTier", "Fill the tier"),
        .plusOne = Plain::Button(amounts, "PlusOne", "+1"),
        .plusTen = Plain::Button(amounts, "PlusTen", "+10"),
        .plus1000 = Plain::Button(amounts, "Plus1000", "+1000"),
        .reset = Plain::Button(menu.body, "ResetWeek", "Reset the week", Tone::Danger),
        .homeScreenPanel = home,
        .minus = Plain::Button(stepper, "LowerWeekIndex", "Earlier"),
        .index = week.label,
        .plus = Plain::Button(stepper, "HigherWeekIndex", "Later"),
    });
}

}
