#pragma once

#include "engine/render/sprite.h"

#include <functional>

namespace Tumbletile
{

/// Opens Android's chooser with a list of preferred apps. No answer comes back.
class SharingAndroidHelper
{
public:
    static void OpenChooser(std::string title, std::string message, std::string subject,
                            std::vector<std::uint8_t> imageBytes, std::vector<std::string> priorityArray);
};

/// Keeps the callback of the latest iOS chooser until the platform answers.
class SharingIosHelper
{
public:
    static void ShowChooser(const std::string& message, const Sprite& image, std::function<void(bool)> onShared);
    static void OnShared(bool success);
};

namespace NativePlugins::Android
{

/// Android's plain share dialog.
class ShareDialog
{
public:
    /// Shares the message followed by the link to the game's store page.
    static void ShareApp(const std::string& prependedMessage);
    static void ShareMessage(const std::string& message);
};

}

}
