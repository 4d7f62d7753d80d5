/*
 * Builds filled `GenericModal` records and returns them by value; nothing is shown until the
 * caller hands one to a display.
 */
#pragma once

#include "ui_toolkit/messages/generic_modal.h"

namespace Tumbletile
{

/// The standard messages, for the event hub's `ShowGenericMessagePopup`.
namespace GenericModals
{

GenericModal NoUndosLeft();
GenericModal NoRewardedVideoAvailable(std::function<void()> confirmAction = {});
GenericModal ShowRewardedInfo(std::function<void()> confirmAction, std::string textKey, std::string textFallback,
                              Sprite image);

}

}
