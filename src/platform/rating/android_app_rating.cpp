/*
 * Carries calls to the native rating plug-in and its answers back. The caller passes a listener
 * with each request; the plug-in calls the listener's overrides, and each of these hands the
 * matching event to `InvokeOnMainThread`, so subscribers need no locking against the main thread.
 */
#include "platform/rating/android_app_rating.h"

#include "foundation/threading/action_extensions.h"

namespace Tumbletile
{

void RatingDialogListener::RatingChanged(int rating)
{
    InvokeOnMainThread(OnRatingChanged, rating);
}

void RatingDialogListener::PositiveClicked(int rating)
{
    InvokeOnMainThread(OnPositiveClicked, rating);
}

void RatingDialogListener::NeutralClicked()
{
    InvokeOnMainThread(OnNeutralClicked);
}

void RatingDialogListener::NegativeClicked()
{
    InvokeOnMainThread(OnNegativeClicked);
}

void RatingDialogListener::CancelClicked()
{
    InvokeOnMainThread(OnCancelClicked);
}

void ReviewFlowListener::RatingFinished()
{
    InvokeOnMainThread(OnRatingFinished);
}

void ReviewFlowListener::RatingError(int errorCode)
{
    InvokeOnMainThread(OnRatingError, errorCode);
}

void ReviewFlowListener::NoAppStoreInstalled()
{
    InvokeOnMainThread(OnNoAppStoreInstalled);
}

void AndroidAppRating::ShowRatingDialog(const Device::RatingDialogTexts& texts,
                                        std::shared_ptr<RatingDialogListener> listener)
{
    // The caller's share of the listener moves on to the plug-in and the bridge keeps none, so a
    // caller that still needs the listener must hold its own pointer.
    Device::NativeRating::Get().ShowRatingDialog(texts, std::move(listener));
}

void AndroidAppRating::ShowReviewFlow(std::shared_ptr<ReviewFlowListener> listener)
{
    Device::NativeRating::Get().LaunchReviewFlow(std::move(listener));
}

void AndroidAppRating::CloseRatingDialog()
{
    Device::NativeRating::Get().CloseRatingDialog();
}

}
