#pragma once

#include "device/rating/native_rating.h"
#include "runtime/event.h"

namespace Tumbletile
{

/// Turns the answers of the plug-in's rating dialog into events, which are raised on the main thread.
class RatingDialogListener final : public Device::IRatingDialogListener
{
public:
    Event<int> OnRatingChanged;
    /// With the stars chosen, or 0 for none.
    Event<int> OnPositiveClicked;
    Event<> OnNeutralClicked;
    Event<> OnNegativeClicked;
    Event<> OnCancelClicked;

    void RatingChanged(int rating) override;
    void PositiveClicked(int rating) override;
    void NeutralClicked() override;
    void NegativeClicked() override;
    void CancelClicked() override;
};

/// The same for the store's review flow.
class ReviewFlowListener final : public Device::IReviewFlowListener
{
public:
    Event<> OnRatingFinished;
    /// With the error's code.
    Event<int> OnRatingError;
    Event<> OnNoAppStoreInstalled;

    void RatingFinished() override;
    void RatingError(int errorCode) override;
    void NoAppStoreInstalled() override;
};

/// The bridge to the rating plug-in.
namespace AndroidAppRating
{

void ShowRatingDialog(const Device::RatingDialogTexts& texts, std::shared_ptr<RatingDialogListener> listener);
void ShowReviewFlow(std::shared_ptr<ReviewFlowListener> listener);
void CloseRatingDialog();

}

}
