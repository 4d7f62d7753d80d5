#pragma once

#include "ads/bans/ad_visibility_ban.h"
#include "engine/scene/component.h"
#include "engine/ui/node.h"

namespace Tumbletile
{

class AppTime;

namespace Ui
{
class TextInput;
class Toggle;
}

/// The overlay that moves the game clock by days, hours and minutes on a test device, pretends to be offline, and can
/// keep the moved clock across launches. The core floating page opens it; two two-finger taps would too.
class AppTimeDebugMenu final : public Component
{
public:
    static constexpr const char* SaveTimeValues = "saveTimeValues";
    static constexpr const char* DebugInternetOff = "debugInternetOff";
    /// Seconds within which a second two-finger tap opens the overlay.
    static constexpr float tapThreshold = 2.0f;

    struct Wiring
    {
        Ref<AppTime> appTime;
        Ref<Ui::CanvasGroup> canvasGroup;
        Ref<Ui::RectTransform> container;
        Ref<Ui::Label> date, day, month, year, hour, minute, second;
        Ref<Ui::Label> daysValues, hoursValues, minutesValues;
        Ref<Ui::Label> sourceText;
        Ref<Ui::Label> onScreenDays, onScreenHours, onScreenMinutes, onScreenPersistOnRestart;
        Ref<Ui::Button> moveDay, moveDayBack, moveHour, moveHourBack, moveMinute, moveMinuteBack;
        Ref<Ui::Button> daysFrontButton, daysBackButton;
        Ref<Ui::TextInput> daysFrontInput, daysBackInput;
        Ref<Ui::Button> resetDates, resetHours, resetMinutes, closeButton;
        Ref<Ui::Toggle> togglePersist, toggleInternetOff;
    };

    /// The last one made.
    static Ref<AppTimeDebugMenu> Instance();

    explicit AppTimeDebugMenu(Wiring wiring) : _ui(std::move(wiring)) {}

    void ShowPopup();
    void CLosePopup();
    void ToggleSavedValues(bool on);
    void ToggleInternet(bool internetOff);
    void UpdateDates();
    void CheckThreeFingerTripleTap();
    void AddVisibilityBan() const;
    void RemoveVisibilityBan() const;

    bool SaveTime() const { return _saveTime; }
    bool IsShown() const { return activePopup; }

    void OnCreate() override;
    void OnUpdate() override { CheckThreeFingerTripleTap(); }
    void OnFixedUpdate() override;

private:
    /// Moves the clock by the days typed into `input`, forwards or backwards. Anything but a whole number moves
    /// nothing.
    void MoveByTypedDays(const Ref<Ui::TextInput>& input, int direction) const;
    float HiddenHeight() const;

    Wiring _ui;
    AdVisibilityBan m_PopupOnScreenBan{"Online time debug On Screen"};
    int tripleTapCount = 0;
    float lastTapTime = 0;
    bool disableDebug = false;
    bool activePopup = false;
    bool _saveTime = false;
};

/// The overlay over every screen, closed at first.
Ref<AppTimeDebugMenu> BuildAppTimeDebugMenu();

}
