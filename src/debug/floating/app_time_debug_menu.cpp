/*
 * Runs an overlay that shifts the game clock for testing and shows which parts of it are held at
 * debug values. BuildAppTimeDebugMenu lays out the nodes and hands them over as Wiring; OnCreate
 * then hooks the buttons to AppTime and restores two switches from Prefs. ShowPopup and CLosePopup
 * slide the container and set activePopup, which decides whether OnFixedUpdate calls UpdateDates.
 * UpdateDates copies the clock into the labels and, while _saveTime is set, into Prefs as well.
 */
#include "debug/floating/app_time_debug_menu.h"

#include "ads/bans/ad_visibility_ban_manager.h"
#include "debug/debug_canvas_order.h"
#include "debug/floating/debug_floating_page.h"
#include "debug/test_device/test_device.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "kit/kit.h"
#include "metagame/clock/app_time.h"
#include "runtime/format.h"
#include "runtime/parse.h"

namespace Tumbletile
{

namespace
{

namespace Anchor = Ui::Anchor;
namespace Plain = Kit::Plain;

constexpr float SlideSeconds = 0.2f;
constexpr Color Flagged = Color(1, 0, 0, 1);
constexpr Color Live = Color(1, 1, 1, 1);

// The shared handle behind Instance(). OnCreate overwrites it, so a later overlay replaces an
// earlier one.
Ref<AppTimeDebugMenu>& LastMade()
{
    static Ref<AppTimeDebugMenu> instance;
    return instance;
}

void ShowFlag(const Ref<Ui::Label>& label, bool flagged, const char* debug, const char* live)
{
    label->SetText(flagged ? debug : live);
    label->SetColor(flagged ? Flagged : Live);
}

}

Ref<AppTimeDebugMenu> AppTimeDebugMenu::Instance()
{
    return LastMade();
}

void AppTimeDebugMenu::OnCreate()
{
    LastMade() = this;
    // Closed means three things at once: moved away by one parent height, alpha 0 and no raycasts.
    // Interactable stays true throughout, because opening and closing change only those three.
    _ui.container->SetAnchoredPosition({0, HiddenHeight()});
    _ui.canvasGroup->SetAlpha(0);
    _ui.canvasGroup->SetInteractable(true);
    _ui.canvasGroup->SetBlocksRaycasts(false);

    // The handlers capture the AppTime object by reference and outlive this call, so that object
    // has to live as long as the buttons do.
    AppTime& clock = *_ui.appTime;
    _ui.moveDay->OnClick.Add(this, [&clock] { clock.MoveByDay(1); });
    _ui.moveDayBack->OnClick.Add(this, [&clock] { clock.MoveByDay(-1); });
    _ui.moveHour->OnClick.Add(this, [&clock] { clock.MoveByHour(1); });
    _ui.moveHourBack->OnClick.Add(this, [&clock] { clock.MoveByHour(-1); });
    _ui.moveMinute->OnClick.Add(this, [&clock] { clock.MoveByMinute(1); });
    _ui.moveMinuteBack->OnClick.Add(this, [&clock] { clock.MoveByMinute(-1); });
    _ui.daysFrontButton->OnClick.Add(this, [this] { MoveByTypedDays(_ui.daysFrontInput, 1); });
    _ui.daysBackButton->OnClick.Add(this, [this] { MoveByTypedDays(_ui.daysBackInput, -1); });
    // The resets cascade downwards: this one releases date, hours and minutes, the next one hours
    // and minutes, the last one minutes alone. Only the full reset also switches keeping off,
    // which stops the writes to Prefs through ToggleSavedValues.
    _ui.resetDates->OnClick.Add(this, [this, &clock] {
        clock.SetUseDebugValuesDate(false);
        clock.SetUseDebugValuesHour(false);
        clock.SetUseDebugValuesMinute(false);
        _ui.togglePersist->SetIsOn(false);
    });
    _ui.resetHours->OnClick.Add(this, [&clock] {
        clock.SetUseDebugValuesHour(false);
        clock.SetUseDebugValuesMinute(false);
    });
    _ui.resetMinutes->OnClick.Add(this, [&clock] { clock.SetUseDebugValuesMinute(false); });
    _ui.closeButton->OnClick.Add(this, &AppTimeDebugMenu::CLosePopup);

    _ui.togglePersist->OnValueChanged.Add(this, &AppTimeDebugMenu::ToggleSavedValues);
    const bool keep = Prefs::GetInt(SaveTimeValues) == 1;
    _ui.togglePersist->SetIsOn(keep);
    // Called directly as well, so that _saveTime matches the stored value even if setting the
    // toggle to the state it already had raised no event.
    ToggleSavedValues(keep);

    _ui.toggleInternetOff->OnValueChanged.Add(this, &AppTimeDebugMenu::ToggleInternet);
    const bool offline = Prefs::GetInt(DebugInternetOff) == 1;
    _ui.toggleInternetOff->SetIsOnWithoutNotify(offline);
    ToggleInternet(offline);

    disableDebug = !TestDevice::Instance().IsEnabled();
    activePopup = false;
    // Needs _saveTime from above. With keeping on, this first refresh already writes the clock to
    // Prefs, so values saved by an earlier launch have to be read before this point.
    UpdateDates();
}

// Read anew for each use, so a resized parent gives the right distance for the next close. A
// parent 1920 high puts the closed container at y = 1920 and the open one at y = 0.
float AppTimeDebugMenu::HiddenHeight() const
{
    return Ui::RectTransform::Of(*_ui.container->Owner()->Parent()).Size().y;
}

// The direction is multiplied in: "3" with -1 calls MoveByDay(-3), and a typed "-3" in the same
// field gives 3. Text that doesn't parse and 0 never reach the clock.
void AppTimeDebugMenu::MoveByTypedDays(const Ref<Ui::TextInput>& input, int direction) const
{
    const std::optional<int> days = TryParse<int>(input->Text());
    if (days && *days != 0)
        _ui.appTime->MoveByDay(direction * *days);
}

// Counts two-finger taps through tripleTapCount and lastTapTime. A tap at 10.0 s that comes long
// after the last one starts the count at 1; another at 11.5 s is within tapThreshold, makes it 2
// and opens the overlay. At 12.5 s instead, the count would start again at 1.
void AppTimeDebugMenu::CheckThreeFingerTripleTap()
{
    if (disableDebug)
        return;
    // Only two touches that have both just begun make a tap; a mouse never makes one.
    const std::span<const Touch> touches = Input::Touches();
    // Both touches have to begin in the same update; a second finger landing later finds the first
    // already past Began and doesn't count.
    if (touches.size() != 2 ||
        !std::ranges::all_of(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Began; }))
        return;
    const auto now = static_cast<float>(Time::Now());
    if (now - lastTapTime < tapThreshold)
    {
        lastTapTime = now;
        if (++tripleTapCount >= 2)
        {
            ShowPopup();
            tripleTapCount = 0;
        }
    }
    else
    {
        tripleTapCount = 1;
        lastTapTime = now;
    }
}

// Everything but the slide is done at once: the bans are added, raycasts are caught and the labels
// are filled before the container starts to move, so it never slides in with old values.
void AppTimeDebugMenu::ShowPopup()
{
    _ui.sourceText->SetText(_ui.appTime->GetOnlineTimeFetchedURL());
    AddVisibilityBan();
    disableDebug = true;
    activePopup = true;
    _ui.canvasGroup->SetAlpha(1);
    _ui.canvasGroup->SetBlocksRaycasts(true);
    UpdateDates();
    // Unscaled time lets the slide finish while the game is paused with a time scale of zero.
    Tweens::AnchoredMove(_ui.container, {0, 0}, SlideSeconds).SetUnscaled();
}

// The bans go first, but the rest waits for the slide to end: until then the overlay stays
// visible, catches raycasts and keeps refreshing its labels.
void AppTimeDebugMenu::CLosePopup()
{
    RemoveVisibilityBan();
    Tweens::AnchoredMove(_ui.container, {0, HiddenHeight()}, SlideSeconds).SetUnscaled().OnComplete([this] {
        _ui.canvasGroup->SetAlpha(0);
        _ui.canvasGroup->SetBlocksRaycasts(false);
        // Asked again instead of set to false, so that the tap stays ignored where test mode is
        // off.
        disableDebug = !TestDevice::Instance().IsEnabled();
        activePopup = false;
    });
}

// Both calls use the same m_PopupOnScreenBan object, and RemoveVisibilityBan has to name the same
// ad types, or a ban would outlast the overlay.
void AppTimeDebugMenu::AddVisibilityBan() const
{
    AdVisibilityBanManager::AddBan(ZQAdType::Banner, m_PopupOnScreenBan);
    AdVisibilityBanManager::AddBan(ZQAdType::MediumRect, m_PopupOnScreenBan);
}

void AppTimeDebugMenu::RemoveVisibilityBan() const
{
    AdVisibilityBanManager::RemoveBan(ZQAdType::Banner, m_PopupOnScreenBan);
    AdVisibilityBanManager::RemoveBan(ZQAdType::MediumRect, m_PopupOnScreenBan);
}

void AppTimeDebugMenu::ToggleSavedValues(bool on)
{
    _saveTime = on;
    Prefs::SetInt(SaveTimeValues, on ? 1 : 0);
}

void AppTimeDebugMenu::ToggleInternet(bool internetOff)
{
    Prefs::SetInt(DebugInternetOff, internetOff ? 1 : 0);
    _ui.appTime->DebugInternetOff(internetOff);
}

void AppTimeDebugMenu::OnFixedUpdate()
{
    if (activePopup)
        UpdateDates();
}

// Also runs once from OnCreate and on each ShowPopup, since OnFixedUpdate calls it only while the
// overlay is shown.
void AppTimeDebugMenu::UpdateDates()
{
    const AppTime& clock = *_ui.appTime;
    _ui.date->SetText(ToText(clock.CurrentDay()));
    _ui.day->SetText(clock.CurrentDayString());
    _ui.month->SetText(ToText(clock.CurrentMonth()));
    _ui.year->SetText(ToText(clock.CurrentYear()));
    _ui.hour->SetText(ToText(clock.CurrentHour()));
    _ui.minute->SetText(ToText(clock.CurrentMinute()));
    _ui.second->SetText(ToText(clock.CurrentSecond()));

    const bool days = clock.UseDebugValuesDate();
    const bool hours = clock.UseDebugValuesHour();
    const bool minutes = clock.UseDebugValuesMinute();
    ShowFlag(_ui.daysValues, days, "Days: Debug Mode, Value won't update organically", "Days: Live");
    ShowFlag(_ui.hoursValues, hours, "Hours: Debug Mode, Value won't update organically", "Hours: Live");
    ShowFlag(_ui.minutesValues, minutes, "Minutes: Debug Mode, Value won't update organically", "Minutes: Live");

    // Each indicator sits on a chip of its own.
    _ui.onScreenPersistOnRestart->Owner()->Parent()->SetActive(days);
    _ui.onScreenDays->Owner()->Parent()->SetActive(days);
    _ui.onScreenHours->Owner()->Parent()->SetActive(hours);
    _ui.onScreenMinutes->Owner()->Parent()->SetActive(minutes);
    _ui.onScreenDays->SetText(days ? "Days: Debug - " + clock.CurrentDayString() : "Days: Live");
    _ui.onScreenHours->SetText(hours ? "Hours: Debug" : "Hours: Live");
    _ui.onScreenMinutes->SetText(minutes ? "Minutes: Debug" : "Minutes: Live");
    _ui.onScreenPersistOnRestart->SetText(_saveTime ? "Keep values: ON" : "Keep values: OFF");

    if (!_saveTime)
        return;
    // Values and flags are written together, so that what is stored belongs to a single refresh.
    // Seconds aren't kept.
    Prefs::SetInt("fakeYear", clock.CurrentYear());
    Prefs::SetInt("fakeMonth", clock.CurrentMonth());
    Prefs::SetInt("fakeDay", clock.CurrentDay());
    Prefs::SetInt("fakeHour", clock.CurrentHour());
    Prefs::SetInt("fakeMinute", clock.CurrentMinute());
    Prefs::SetInt("debugDays", days ? 1 : 0);
    Prefs::SetInt("debugHours", hours ? 1 : 0);
    Prefs::SetInt("debugMinutes", minutes ? 1 : 0);
}

Ref<AppTimeDebugMenu> BuildAppTimeDebugMenu()
{
    const Ui::Node root =
        Kit::Canvas("Game clock overlay", Kit::Layer::SystemDialogs, {}, DebugCanvasOrder::ClockOverlay);
    const Ui::Node group = root.Child("Overlay");
    group.Block(Kit::Palette::Dim);
    const Ui::Node container = group.Child("Container");
    const auto page = Plain::Page(container, "GameClockPage", "Game clock");
    const Ui::Node body = page.body;

    const auto clockSection = Plain::Section(body, "Now");
    const auto value = [&](const char* caption) { return Ui::Node(Plain::Value(clockSection, caption).label); };
    const auto day = value("Weekday");
    const auto date = value("Day");
    const auto month = value("Month");
    const auto year = value("Year");
    const auto hour = value("Hour");
    const auto minute = value("Minute");
    const auto second = value("Second");
    const auto source = value("Online time from");
    const auto daysValues = Plain::Label(clockSection, "");
    const auto hoursValues = Plain::Label(clockSection, "");
    const auto minutesValues = Plain::Label(clockSection, "");

    const auto moves = Plain::Section(body, "Move the clock");
    // Returns the back button first and the front one second; the bindings below have to name them
    // in that order, or the buttons would move the clock the wrong way.
    const auto pair = [&](const char* back, const char* backText, const char* front, const char* frontText) {
        const auto row = Plain::Row(moves);
        return std::pair<Ui::Node, Ui::Node>(Plain::Button(row, back, backText), Plain::Button(row, front, frontText));
    };
    const auto [dayBack, dayFront] = pair("ClockDayBack", "-1 day", "ClockDayFront", "+1 day");
    const auto [hourBack, hourFront] = pair("ClockHourBack", "-1 hour", "ClockHourFront", "+1 hour");
    const auto [minuteBack, minuteFront] = pair("ClockMinuteBack", "-1 minute", "ClockMinuteFront", "+1 minute");
    const auto frontRow = Plain::Row(moves);
    const auto daysFrontInput = Plain::TextInput(frontRow, "ClockDaysFrontInput", "days");
    const auto daysFront = Plain::Button(frontRow, "ClockDaysFront", "Days forward");
    const auto backRow = Plain::Row(moves);
    const auto daysBackInput = Plain::TextInput(backRow, "ClockDaysBackInput", "days");
    const auto daysBack = Plain::Button(backRow, "ClockDaysBack", "Days back");

    const auto resets = Plain::Section(body, "Back to the live clock");
    const auto resetRow = Plain::Row(resets);
    const auto resetDates = Plain::Button(resetRow, "ClockResetDates", "All", Tone::Danger);
    const auto resetHours = Plain::Button(resetRow, "ClockResetHours", "Hours", Tone::Danger);
    const auto resetMinutes = Plain::Button(resetRow, "ClockResetMinutes", "Minutes", Tone::Danger);
    const auto keep = Plain::Toggle(resets, "ClockKeepValues", "Keep the moved clock after a restart");
    const auto offline = Plain::Toggle(resets, "ClockInternetOff", "Behave as offline");

    // Outside the overlay, so that they show while it is closed.
    const Ui::Node indicators = root.Column({.spacing = 4, .align = Anchor::TopLeft})
                                    .Named("ClockIndicators")
                                    .Width(420)
                                    .At(Anchor::BottomLeft, {12, 24})
                                    .NoTaps();
    // UpdateDates shows and hides a chip through the label's parent, so the label has to stay a
    // direct child of its chip.
    const auto indicator = [&] {
        const Ui::Node chip =
            indicators.Image(Kit::Frames::Rounded(8), Plain::Ground).Named("Indicator").Height(44).Hidden();
        return Ui::Node(Plain::Label(chip, ""));
    };
    const auto onScreenDays = indicator();
    const auto onScreenHours = indicator();
    const auto onScreenMinutes = indicator();
    const auto onScreenPersist = indicator();

    // Designated initializers have to follow the order of the fields in Wiring, so a new field
    // goes to the same place in both.
    return root.Add<AppTimeDebugMenu>({
        .appTime = AppTime::Get(),
        .canvasGroup = group.Get<Ui::CanvasGroup>(),
        .container = container,
        .date = date,
        .day = day,
        .month = month,
        .year = year,
        .hour = hour,
        .minute = minute,
        .second = second,
        .daysValues = daysValues,
        .hoursValues = hoursValues,
        .minutesValues = minutesValues,
        .sourceText = source,
        .onScreenDays = onScreenDays,
        .onScreenHours = onScreenHours,
        .onScreenMinutes = onScreenMinutes,
        .onScreenPersistOnRestart = onScreenPersist,
        .moveDay = dayFront,
        .moveDayBack = dayBack,
        .moveHour = hourFront,
        .moveHourBack = hourBack,
        .moveMinute = minuteFront,
        .moveMinuteBack = minuteBack,
        .daysFrontButton = daysFront,
        .daysBackButton = daysBack,
        .daysFrontInput = daysFrontInput,
        .daysBackInput = daysBackInput,
        .resetDates = resetDates,
        .resetHours = resetHours,
        .resetMinutes = resetMinutes,
        .closeButton = page.close,
        .togglePersist = keep,
        .toggleInternetOff = offline,
    });
}

}
