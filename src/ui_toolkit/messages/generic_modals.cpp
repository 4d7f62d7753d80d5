/*
 * Fills `GenericModal` records for common messages. Titles and infos are given both as plain text
 * and as localization fallback, since the two displays of a record read different fields.
 */
#include "ui_toolkit/messages/generic_modals.h"

namespace Tumbletile::GenericModals
{

// Sets no plain confirm text and no action. In `GenericMessagePopup` the key alone brings up the
// button, which then only hides the popup.
GenericModal NoUndosLeft()
{
    return {
        .title = "Warning!",
        .titleLocalizationKey = "dez_generic_modal_no_undo_left_title",
        .titleLocalizationFallback = "Warning!",
        .info = "No moves left to undo.",
        .infoLocalizationKey = "dez_generic_modal_no_undo_left_info",
        .infoLocalizationFallback = "No moves left to undo.",
        .confirmTextLocalizationKey = "dez_generic_modal_no_undo_confirm_button",
        .confirmTextLocalizationFallback = "OK",
    };
}

GenericModal NoRewardedVideoAvailable(std::function<void()> confirmAction)
{
    return {
        .title = "Attention",
        .titleLocalizationKey = "dez_generic_modal_no_rewarded_video_title",
        .titleLocalizationFallback = "Attention",
        .info = "No rewarded video available at the moment",
        .infoLocalizationKey = "dez_generic_modal_no_rewarded_video_info",
        .infoLocalizationFallback = "No rewarded video available at the moment",
        .confirmText = "OK",
        .confirmTextLocalizationKey = "dez_generic_modal_no_rewarded_video_confirm_button",
        .confirmTextLocalizationFallback = "OK",
        .confirmAction = std::move(confirmAction),
    };
}

GenericModal ShowRewardedInfo(std::function<void()> confirmAction, std::string textKey, std::string textFallback,
                              Sprite image)
{
    // `textFallback` is copied twice, since moving it into `info` would leave nothing reliable for
    // the fallback. If it is empty, `GenericMessagePopup` hides the message even when `textKey` is
    // set.
    return {
        .title = {},
        .sprite = std::move(image),
        .info = textFallback,
        .infoLocalizationKey = std::move(textKey),
        .infoLocalizationFallback = textFallback,
        .confirmText = "OK",
        .confirmTextLocalizationKey = "dez_generic_modal_no_undo_confirm_button",
        .confirmTextLocalizationFallback = "OK",
        .confirmAction = std::move(confirmAction),
    };
}

}
