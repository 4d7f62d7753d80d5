/*
 * Wraps the device's share sheet for Android and keeps the one callback that waits for an iOS
 * answer. ShowChooser stores the callback and OnShared later takes it out and calls it.
 */
#include "platform/sharing/sharing_helpers.h"

#include "device/sharing/share_sheet.h"
#include "engine/host/application.h"
#include "runtime/call_if_set.h"

namespace Tumbletile
{

namespace
{

// One slot for the whole program, created on first use.
std::function<void(bool)>& PendingCallback()
{
    static std::function<void(bool)> callback;
    return callback;
}

}

void SharingAndroidHelper::OpenChooser(std::string title, std::string message, std::string subject,
                                       std::vector<std::uint8_t> imageBytes, std::vector<std::string> priorityArray)
{
    Device::ShareSheet::Get().Share({
        .title = std::move(title),
        .subject = std::move(subject),
        .text = std::move(message),
        .preferredApps = std::move(priorityArray),
        .file = std::move(imageBytes),
    });
}

void SharingIosHelper::ShowChooser(const std::string&, const Sprite&, std::function<void(bool)> onShared)
{
    // A new callback, even an empty one, replaces a waiting one, which is then never called.
    PendingCallback() = std::move(onShared);
}

void SharingIosHelper::OnShared(bool success)
{
    // The slot is emptied before the call, so a callback may store a new one without losing it,
    // and a second answer finds nothing to call.
    CallIfSet(std::exchange(PendingCallback(), nullptr), success);
}

void NativePlugins::Android::ShareDialog::ShareApp(const std::string& prependedMessage)
{
    ShareMessage(prependedMessage + " https://store.example.com/apps?id=" + Application::Identifier());
}

void NativePlugins::Android::ShareDialog::ShareMessage(const std::string& message)
{
    Device::ShareSheet::Get().Share({.text = message});
}

}
