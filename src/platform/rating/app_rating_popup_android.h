#pragma once

#include "platform/rating/app_rating_popup.h"

#include <string>

namespace Tumbletile
{

/// Asks for stars in the plug-in's dialog, and after four or five for a review in the store.
class AppRatingPopupAndroid final : public IAppRatingCustomPopup
{
public:
    void ShowRatingPopup() override;
    static std::string GetEmailSubject(int stars);

private:
    void ShowDialog();
    void PopupOnStarsRateNow(int stars);
    void NotifyToSelectStars();
    static void WriteEmailNotify();
    static void WriteAReviewConfirmation();
};

}
