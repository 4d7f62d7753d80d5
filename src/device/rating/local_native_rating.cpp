/*
 * Shows the rating dialog as a SystemDialog and plays the store's review flow from the device
 * settings. A StarRow in the dialog's body keeps the chosen rating, and the rate button reads it
 * from there. Button presses, the back key and the review flow go through Answer, while a change
 * of stars goes straight to the listener.
 */
#include "device/dialogs/system_dialog.h"
#include "device/journal.h"
#include "device/later.h"
#include "device/rating/native_rating.h"
#include "device/settings.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "kit/kit.h"

namespace Tumbletile::Device
{

namespace
{

constexpr int MostStars = 5;
constexpr int NetworkError = -100;

using Listener = std::shared_ptr<IRatingDialogListener>;

// The entry is written before the call is queued, so the journal follows the order of the answers
// and not that of the workers.
void Answer(const char* answer, std::function<void()> call)
{
    Journal::Write("rating", answer);
    LaterOnWorker(std::move(call));
}

/// The dialog's row of stars. It also cancels the dialog at the back key.
class StarRow final : public Component
{
public:
    StarRow(SystemDialog dialog, Listener listener) : _dialog(std::move(dialog)), _listener(std::move(listener)) {}

    int Rating() const { return _rating; }

    void OnAttach() override
    {
        // Ratings start at 1 and `_stars` at 0, so the star for rating 3 sits at index 2.
        for (int rating = 1; rating <= MostStars; ++rating)
        {
            const auto star = Kit::PictureButton(Owner(), "RatingStar" + ToText(rating), "icons/star_empty", 128);
            star.Get<Ui::Button>()->OnClick.Add(this, [this, rating] { Choose(rating); });
            _stars.push_back(star.icon);
        }
    }

    void OnUpdate() override
    {
        if (!Input::BackPressed())
            return;
        _dialog.Close();
        // The lambda holds the listener and not `this`, so the call does not need the row to
        // outlive its closed dialog.
        Answer("cancel", [listener = _listener] { listener->CancelClicked(); });
    }

private:
    void Choose(int rating)
    {
        _rating = rating;
        // All the stars are repainted, since a choice can also go down: from 4 to 2, indices 0 and
        // 1 are filled and 2 to 4 are emptied.
        for (int index = 0; index < MostStars; ++index)
            _stars[index]->SetSprite(Sprite::Load(index < rating ? "icons/star" : "icons/star_empty"));
        LaterOnWorker([listener = _listener, rating] { listener->RatingChanged(rating); });
    }

    SystemDialog _dialog;
    Listener _listener;
    std::vector<Ref<Ui::Image>> _stars;
    int _rating = 0;
};

class LocalNativeRating final : public NativeRating
{
public:
    void ShowRatingDialog(const RatingDialogTexts& texts, Listener listener) override
    {
        // The emplace below replaces the only handle kept here, after which CloseRatingDialog
        // could not reach an earlier dialog.
        CloseRatingDialog();
        const SystemDialog& dialog = _dialog.emplace("RatingDialog", texts.title, texts.message);
        const auto stars =
            Instantiate([&] { return dialog.Body().Row({.spacing = 12}).Add<StarRow>(dialog, listener); });
        dialog.AddButton("RatingRate", Tone::Go, texts.positive, [listener, stars] {
            Answer("rate", [listener, rating = stars->Rating()] { listener->PositiveClicked(rating); });
        });
        dialog.AddButton("RatingLater", Tone::Calm, texts.neutral,
                         [listener] { Answer("later", [listener] { listener->NeutralClicked(); }); });
        dialog.AddButton("RatingNever", Tone::Card, texts.negative,
                         [listener] { Answer("never", [listener] { listener->NegativeClicked(); }); });
    }

    void LaunchReviewFlow(std::shared_ptr<IReviewFlowListener> listener) override
    {
        // The settings are read when the worker runs this. A missing store outranks a missing
        // network: with both, only NoAppStoreInstalled is called.
        Answer("review_flow", [listener] {
            if (Settings::IsOn("app_store_missing"))
                listener->NoAppStoreInstalled();
            else if (!Settings::Online())
                listener->RatingError(NetworkError);
            else
                listener->RatingFinished();
        });
    }

    void CloseRatingDialog() override
    {
        if (_dialog)
            _dialog->Close();
    }

private:
    std::optional<SystemDialog> _dialog;
};

}

std::unique_ptr<NativeRating> NativeRating::MakeLocal()
{
    return std::make_unique<LocalNativeRating>();
}

}
