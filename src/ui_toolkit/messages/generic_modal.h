/*
 * Holds a message as plain data, where a text may come as plain words, a localization key and a
 * fallback. An empty text, sprite or function stands for a part that is absent. Designated
 * initializers must follow the order of the members, so moving one breaks the records built that
 * way.
 */
#pragma once

#include "engine/render/sprite.h"

#include <functional>
#include <string>

namespace Tumbletile
{

enum class ModalType
{
    Normal,
    Error,
};

/// Describes a message. `GenericMessagePopup` shows it by its localization keys, `GenericModalWindow` by its plain
/// texts.
struct GenericModal
{
    std::string title;
    std::string titleLocalizationKey = {};
    std::string titleLocalizationFallback = {};
    Sprite sprite = {};
    std::string info = {};
    std::string infoLocalizationKey = {};
    std::string infoLocalizationFallback = {};
    std::string confirmText = {};
    std::string confirmTextLocalizationKey = {};
    std::string confirmTextLocalizationFallback = {};
    // `GenericMessagePopup` reads nothing from here on except `confirmAction`.
    std::string declineText = {};
    std::string declineTextLocalizationKey = {};
    std::string declineTextLocalizationFallback = {};
    std::string alternateText = {};
    std::string alternateText2 = {};
    std::string topRightButtonText = {};
    std::function<void()> confirmAction = {};
    std::function<void()> declineAction = {};
    std::function<void()> alternateAction = {};
    std::function<void()> alternateAction2 = {};
    std::function<void()> topRightButtonAction = {};
    ModalType modalType = ModalType::Normal;
};

}
