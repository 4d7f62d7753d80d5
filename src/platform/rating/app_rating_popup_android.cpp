/*
 * Runs the Android rating flow from the first prompt to the store. A request is posted to the main
 * thread, where the dialog gets its localized texts and a listener for its buttons. The positive
 * button brings a star count, which decides between asking again, a closing notice, and a question
 * that may open the store page. The other buttons end in one of the popup's events.
 */
#include "platform/rating/app_rating_popup_android.h"

#include "engine/host/application.h"
#include "foundation/threading/thread_manager.h"
#include "platform/localization/localization_controller.h"
#include "platform/native_popups/native_popups.h"
#include "platform/rating/android_app_rating.h"

namespace Tumbletile
{

namespace
{

// The lowest count that leads to the review question: 4 and 5 go there, 1 to 3 get the notice.
constexpr int StarsForReview = 4;

}

void AppRatingPopupAndroid::ShowRatingPopup()
{
    // The lambda may run after the popup is destroyed, so it holds a Ref and tests it first.
    ThreadManager::Instance().RunOnMainThread([self = Ref<AppRatingPopupAndroid>(this)] {
        if (self)
            self->ShowDialog();
    });
}

std::string AppRatingPopupAndroid::GetEmailSubject(int stars)
{
    return LocalizationController::Get("ml_android_rating_popup_email_subject", "Feedback {0} Android v{1} ({2} stars)",
                                       LocalizationController::ProductName(), Application::Version(), stars);
}

void AppRatingPopupAndroid::ShowDialog()
{
    const auto listener = std::make_shared<RatingDialogListener>();
    listener->OnPositiveClicked.Add(this, &AppRatingPopupAndroid::PopupOnStarsRateNow);
    listener->OnNeutralClicked.Add(this, [this] { OnRemindMeLater.Invoke(); });
    listener->OnNegativeClicked.Add(this, [this] { OnNeverRemind.Invoke(); });
    // Cancelling counts as "later", not as a refusal, so it raises the same event as the neutral
    // button.
    listener->OnCancelClicked.Add(this, [this] { OnRemindMeLater.Invoke(); });

    const Device::RatingDialogTexts texts = {
        .title = LocalizationController::Get("ml_android_rating_popup_enjoying_title", "Enjoying {0}?",
                                             LocalizationController::ProductName()),
        .message = LocalizationController::Get("ml_android_rating_popup_enjoying_message"),
        .positive = LocalizationController::Get("ml_android_rating_popup_enjoying_positive_button"),
        .negative = LocalizationController::Get("ml_android_rating_popup_enjoying_negative_button"),
        .neutral = LocalizationController::Get("ml_android_rating_popup_enjoying_neutral_button"),
    };
    AndroidAppRating::ShowRatingDialog(texts, listener);
}

void AppRatingPopupAndroid::PopupOnStarsRateNow(int stars)
{
    // Without a star there is no answer yet, so this leaves before OnRated, and the notice's
    // button opens the dialog again.
    if (stars == 0)
        return NotifyToSelectStars();
    // Raised for one star as for five, before the player decides about the store.
    OnRated.Invoke();
    if (stars < StarsForReview)
        WriteEmailNotify();
    else
        WriteAReviewConfirmation();
}

void AppRatingPopupAndroid::NotifyToSelectStars()
{
    NativePopups::Notify("", LocalizationController::Get("ml_android_rating_popup_notify_message"),
                         LocalizationController::Get("ml_android_rating_popup_notify_button"),
                         [self = Ref<AppRatingPopupAndroid>(this)] { self->ShowRatingPopup(); });
}

void AppRatingPopupAndroid::WriteEmailNotify()
{
    NativePopups::Notify("", LocalizationController::Get("ml_android_rating_popup_email_question_message"),
                         LocalizationController::Get("ml_android_rating_popup_email_question_button"));
}

void AppRatingPopupAndroid::WriteAReviewConfirmation()
{
    // The store opens from the positive button alone; the negative one has an empty callback.
    NativePopups::Question(LocalizationController::Get("ml_android_rating_popup_review_title"),
                           LocalizationController::Get("ml_android_rating_popup_review_message"),
                           LocalizationController::Get("ml_android_rating_popup_review_positive_button"),
                           OpenOwnStorePage,
                           LocalizationController::Get("ml_android_rating_popup_review_negative_button"), {});
}

}
