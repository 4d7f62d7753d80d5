/*
 * Builds the rating window in code: one canvas, a shared background, and two pages, the first
 * asking for a rating and the second taking written feedback. The nodes are handed to an
 * AppRatingView through its wiring, and the view adds the handlers, fills in the title and
 * switches the pages.
 */
#include "kit/kit.h"
#include "platform/rating/app_rating_view.h"

namespace Tumbletile
{

namespace
{

/// Over the game's popups and their flying rewards.
constexpr int CanvasOffset = 500;

/// A page has neither a dim nor a blocker of its own, so that taps beside it reach the shared background.
Kit::DialogParts BuildPage(Ui::Node parent, std::string name, const Kit::Text& title)
{
    const auto page = Kit::Dialog(parent, std::move(name), title, {.dim = false});
    page.dim.Hidden();
    page.close.Named("CloseRating");
    return page;
}

void BuildStars(Ui::Node parent)
{
    const Ui::Node well = Kit::Well(parent);
    Kit::Icon(well, "mascot/duck", 300);
    const Ui::Node row = well.Row({.spacing = 10});
    // The sizes rise to 140 in the middle and fall again. The stars are pictures; the answer comes
    // from the two buttons built after them.
    for (const float size : {104.0f, 120.0f, 140.0f, 120.0f, 104.0f})
        Kit::Icon(row, "icons/star", size);
}

}

Ref<AppRatingView> BuildAppRatingView(Ref<SceneObject> parent)
{
    const Ui::Node canvas = Kit::Canvas("AppRating", Kit::Layer::Effects, parent, CanvasOffset);
    const Ui::Node popup = canvas.Child("Popup");
    // It is a child of the popup and not of a page, so it stays when the view switches pages.
    const Ui::Node background = Kit::Dim(popup).Named("RatingBackground").With<Ui::Button>();

    // The {0} stays open here; AppRatingView::OnStart sets the title again with the app's name.
    const auto question = BuildPage(popup, "RatingQuestion", Localized("rating_title", "Enjoying {0}?"));
    BuildStars(question.body);
    Kit::Body(question.body, Localized("rating_question", "How would you rate the game?"));
    const auto five = Kit::Button(question.body, "FiveStars", Tone::Go, Localized("rating_five", "5 stars"));
    const auto fewer = Kit::Button(question.body, "OneToFourStars", Tone::Calm, Localized("rating_fewer", "1-4 stars"));

    const auto feedback = BuildPage(popup, "RatingFeedback", Localized("rating_feedback_title", "Tell us more"));
    Kit::Body(feedback.body, Localized("rating_feedback_text", "What could we do better?"));
    const auto opinion =
        Kit::TextArea(feedback.body, "RatingOpinion", Localized("rating_feedback_hint", "Write here"), 420);

    // The popup node is the canvas group, so one fade covers the background and both pages. Each
    // page has its own close button, and the view needs both.
    return canvas.Add<AppRatingView>({
        .firstPartOfPopup = question.root,
        .secondPartOfPopup = feedback.root,
        .popupCanvasGroup = popup,
        .enjoyingGamePopupTitle = question.title,
        .oneToFourStarsButton = fewer,
        .fiveStarsButton = five,
        .backgroundButton = background,
        .giveUsOpinionInputField = opinion,
        .scrollbarImage = opinion.scrollbar,
        .submitButton = Kit::Button(feedback.body, "SubmitReview", Tone::Go, Localized("rating_submit", "Send")),
        .closeButtons = {question.close, feedback.close},
    });
}

}
