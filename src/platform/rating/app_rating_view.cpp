/*
 * Runs the rating window: showing, fading, switching between the question and the feedback page,
 * and passing on what the player tapped or wrote. A showing clears the text, starts the fade-in
 * and bans ad banners; hiding lifts the ban and fades out. Both go through one stored tween, and
 * the window takes no input while it fades.
 */
#include "platform/rating/app_rating_view.h"

#include "app_core/declination/app_declination_manager.h"
#include "engine/tween/graphic_tweens.h"
#include "foundation/mediator/mediator_locator.h"
#include "kit/kit.h"
#include "platform/support/zen_desk_manager.h"

namespace Tumbletile
{

void AppRatingView::OnStart()
{
    Kit::SetText(_ui.enjoyingGamePopupTitle,
                 Localized("rating_title", "Enjoying {0}?").With(AppDeclinationManager::Current()->appName));

    // A member pointer would lose the default argument of HideAppRating, so the lambda makes the
    // call.
    const auto hide = [this] { HideAppRating(); };
    _ui.backgroundButton->OnClick.Add(this, hide);
    for (const auto& button : _ui.closeButtons)
        button->OnClick.Add(this, hide);
    _ui.oneToFourStarsButton->OnClick.Add(this, &AppRatingView::UserClickedOneToFourStarsButton);
    _ui.fiveStarsButton->OnClick.Add(this, &AppRatingView::UserClickedFiveStarsButton);
    _ui.submitButton->OnClick.Add(this, &AppRatingView::SubmitUserFakeReviewWithText);
    _ui.giveUsOpinionInputField->OnValueChanged.Add(this, [this] { CheckHideScrollbarIfItFits(); });
    // Hidden until a text change shows that it is needed.
    _ui.scrollbarImage->SetActive(false);
}

void AppRatingView::ShowRatingPopup()
{
    if (_onUserSawAppRating)
        _onUserSawAppRating();
    ResetUI();
    Owner()->SetActive(true);
    // Starting from 0 gives a full fade-in even if a fade-out was cut short.
    _ui.popupCanvasGroup->SetAlpha(0);
    // FadeTo turns interaction off, so it is turned on again here, once the window is fully
    // visible.
    FadeTo(1).OnComplete([this] { _ui.popupCanvasGroup->SetInteractable(true); });
    TakeUserToEnjoyingAppPopup();
    AdVisibilityBanManager::AddBanOnBanners(_adBanForAppRating);
}

void AppRatingView::HideAppRating(std::function<void()> onComplete)
{
    AdVisibilityBanManager::RemoveBanOnBanners(_adBanForAppRating);
    // The object must stay active while it fades, so it is switched off at the end.
    FadeTo(0).OnComplete([this, onComplete] {
        Owner()->SetActive(false);
        if (onComplete)
            onComplete();
    });
}

void AppRatingView::ResetUI()
{
    _ui.giveUsOpinionInputField->SetText("");
}

void AppRatingView::TakeUserToEnjoyingAppPopup()
{
    _ui.firstPartOfPopup->SetActive(true);
    _ui.secondPartOfPopup->SetActive(false);
}

void AppRatingView::TakeUserToFeedbackPopup()
{
    _ui.firstPartOfPopup->SetActive(false);
    _ui.secondPartOfPopup->SetActive(true);
}

void AppRatingView::UserClickedOneToFourStarsButton()
{
    OnUserClickedOneToFourStars.Invoke();
    TakeUserToFeedbackPopup();
}

void AppRatingView::SubmitUserFakeReviewWithText()
{
    const std::string text = _ui.giveUsOpinionInputField->Text();
    OnUserClickedSubmitReview.Invoke(text);
    MediatorLocator::ResolveOrRegister<ICoreEvent>().Raise(ZendeskSendAppRatingMessageEvent(text));
}

void AppRatingView::CheckHideScrollbarIfItFits()
{
    // Below 1, part of the text is out of sight and the scrollbar is needed.
    _ui.scrollbarImage->SetActive(_ui.giveUsOpinionInputField->VisibleShare() < 1);
}

Tween AppRatingView::FadeTo(float alpha)
{
    // The old fade must stop first, or two tweens would set the same alpha.
    _fade.Kill();
    _ui.popupCanvasGroup->SetInteractable(false);
    return _fade = Tweens::Fade(_ui.popupCanvasGroup, alpha, FadeTime).SetUnscaled();
}

}
