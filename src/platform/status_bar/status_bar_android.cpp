/*
 * Applies the wanted status bar state to the Android window. An Applier collects optional changes,
 * and Apply stores them in shared atomics and goes on only if one differs. Newer systems are then
 * driven through window insets, older ones through visibility and window flags. The window is
 * touched on the UI thread, which reads the atomics when it runs.
 */
#include "platform/status_bar/status_bar_android.h"

#include "device/native/native_utility.h"
#include "device/status_bar/system_window.h"
#include "platform/native/native_android.h"

#include <atomic>
#include <utility>

namespace Tumbletile::StatusBarAndroid
{

namespace
{

using Device::SystemWindow;

// These are Android's own values and go to the system as they are, so they must not be renumbered.
constexpr int SYSTEM_UI_FLAG_HIDE_NAVIGATION = 2;
constexpr int SYSTEM_UI_FLAG_FULLSCREEN = 4;
constexpr int SYSTEM_UI_FLAG_IMMERSIVE_STICKY = 4096;
constexpr int SYSTEM_UI_FLAG_LIGHT_STATUS_BAR = 8192;
constexpr int WINDOW_FLAG_LAYOUT_IN_SCREEN = 256;
constexpr int WINDOW_FLAG_FULLSCREEN = 1024;
constexpr int FLAG_FORCE_NOT_FULLSCREEN = 2048;
constexpr int WINDOW_FLAG_TRANSLUCENT_STATUS = 0x4000000;
constexpr int WINDOW_INSETS_STATUS_BAR = 1;
constexpr int WINDOW_INSETS_NAVIGATION_BAR = 2;
constexpr int INSETS_CONTROLLER_API_VERSION = 30;

// The UI thread reads these when it gets to a request, so the latest of several quick ones is applied.
constinit std::atomic<bool> statusBarVisible = false;
constinit std::atomic<bool> statusBarTextColorBlack = false;
// Only the flags path writes these two; with insets they stay 0.
constinit std::atomic<int> lastUiVisibility = 0;
constinit std::atomic<int> lastWindowFlags = 0;

void SetSystemUiVisibility(int value)
{
    // A repeated value posts nothing. The exchange also stores the new value before the UI thread
    // can look for it.
    if (lastUiVisibility.exchange(value) == value)
        return;
    SystemWindow::Get().RunOnUiThread([] {
        SystemWindow::Get().SetSystemUiVisibility(lastUiVisibility);
        // Keeps what the window reports, so if it altered the value, asking for the same one again
        // is sent again.
        lastUiVisibility = SystemWindow::Get().GetSystemUiVisibility();
    });
}

void SetFlags(int value)
{
    if (lastWindowFlags.exchange(value) == value)
        return;
    SystemWindow::Get().RunOnUiThread([] {
        SystemWindow::Get().SetFlags(lastWindowFlags);
        lastWindowFlags = NativeAndroid::GetWindowFlags();
    });
}

void ApplyThroughFlags()
{
    const int immersive = SYSTEM_UI_FLAG_IMMERSIVE_STICKY | SYSTEM_UI_FLAG_FULLSCREEN | SYSTEM_UI_FLAG_HIDE_NAVIGATION;
    // Gives 4102 with the default text colour and 12294 with black text.
    SetSystemUiVisibility(immersive | (statusBarTextColorBlack ? SYSTEM_UI_FLAG_LIGHT_STATUS_BAR : 0));
    const int bar =
        statusBarVisible ? WINDOW_FLAG_TRANSLUCENT_STATUS | FLAG_FORCE_NOT_FULLSCREEN : WINDOW_FLAG_FULLSCREEN;
    // A visible bar gives 256 + 2048 + 0x4000000, a hidden one 256 + 1024.
    SetFlags(WINDOW_FLAG_LAYOUT_IN_SCREEN | bar);
}

void ApplyThroughInsets()
{
    SystemWindow& window = SystemWindow::Get();
    // Clears the older visibility flags, so that the insets calls alone decide what shows.
    window.SetSystemUiVisibility(0);
    if (statusBarVisible)
    {
        window.SetDecorFitsSystemWindows(false);
        window.SetStatusBarColor(0);
        window.ShowInsets(WINDOW_INSETS_STATUS_BAR);
    }
    else
    {
        window.HideInsets(WINDOW_INSETS_STATUS_BAR);
    }
    window.HideInsets(WINDOW_INSETS_NAVIGATION_BAR);
}

void ApplyUIStates()
{
    if (Device::NativeUtility::Get().GetDeviceOsVersion() >= INSETS_CONTROLLER_API_VERSION)
        SystemWindow::Get().RunOnUiThread(ApplyThroughInsets);
    else
        ApplyThroughFlags();
}

bool Change(std::atomic<bool>& state, std::optional<bool> wanted)
{
    // An unset wish leaves the state alone and counts as no change.
    return wanted && state.exchange(*wanted) != *wanted;
}

}

Applier& Applier::SetStatusBarVisibility(bool isVisible)
{
    _isStatusBarVisible = isVisible;
    return *this;
}

Applier& Applier::SetStatusBarTextColorBlack(bool isBlack)
{
    _isStatusBarTextColorBlack = isBlack;
    return *this;
}

void Applier::Apply() const
{
    // Both changes are stored before the test. Written inside the ||, the colour would be skipped
    // whenever the visibility had changed.
    const bool visibilityChanged = Change(statusBarVisible, _isStatusBarVisible);
    const bool colorChanged = Change(statusBarTextColorBlack, _isStatusBarTextColorBlack);
    if (visibilityChanged || colorChanged)
        ApplyUIStates();
}

int LastSetUiVisibilityValue()
{
    return lastUiVisibility;
}

int LastWindowSetFlags()
{
    return lastWindowFlags;
}

}
