#pragma once

#include "device/service.h"

#include <functional>
#include <memory>
#include <string>

namespace Tumbletile::Device
{

/// Hears the rating dialog, on a worker thread.
class IRatingDialogListener
{
public:
    virtual ~IRatingDialogListener() = default;
    virtual void RatingChanged(int rating) = 0;
    /// The rating is 0 when no star was chosen.
    virtual void PositiveClicked(int rating) = 0;
    virtual void NeutralClicked() = 0;
    virtual void NegativeClicked() = 0;
    virtual void CancelClicked() = 0;
};

/// Hears the store's own review flow, on a worker thread.
class IReviewFlowListener
{
public:
    virtual ~IReviewFlowListener() = default;
    virtual void RatingFinished() = 0;
    virtual void RatingError(int errorCode) = 0;
    virtual void NoAppStoreInstalled() = 0;
};

struct RatingDialogTexts
{
    std::string title;
    std::string message;
    std::string positive;
    std::string negative;
    std::string neutral;
};

/// The plug-in that asks for stars.
class NativeRating : public Service<NativeRating>
{
public:
    static std::unique_ptr<NativeRating> MakeLocal();

    virtual void ShowRatingDialog(const RatingDialogTexts& texts, std::shared_ptr<IRatingDialogListener> listener) = 0;
    virtual void LaunchReviewFlow(std::shared_ptr<IReviewFlowListener> listener) = 0;
    virtual void CloseRatingDialog() = 0;
};

}
