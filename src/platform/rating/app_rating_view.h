#pragma once

#include "ads/bans/ad_visibility_ban_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/node.h"
#include "engine/ui/text_input.h"

namespace Tumbletile
{

/// The game's own rating window: a page that asks whether the player enjoys the game, and one for written feedback.
/// `AppRatingController` decides what follows from the answers.
class AppRatingView final : public Component
{
public:
    static constexpr float FadeTime = 0.4f;

    struct Wiring
    {
        Ref<SceneObject> firstPartOfPopup;
        Ref<SceneObject> secondPartOfPopup;
        Ref<Ui::CanvasGroup> popupCanvasGroup;
        Ref<Ui::Label> enjoyingGamePopupTitle;
        Ref<Ui::Button> oneToFourStarsButton;
        Ref<Ui::Button> fiveStarsButton;
        Ref<Ui::Button> backgroundButton;
        Ref<Ui::TextInput> giveUsOpinionInputField;
        Ref<SceneObject> scrollbarImage;
        Ref<Ui::Button> submitButton;
        std::vector<Ref<Ui::Button>> closeButtons;
    };

    Event<> OnUserClickedFiveStars;
    Event<> OnUserClickedOneToFourStars;
    Event<const std::string&> OnUserClickedSubmitReview;

    explicit AppRatingView(Wiring wiring) : _ui(std::move(wiring)) {}

    /// The callback runs at each showing.
    void Setup(std::function<void()> onUserSawAppRating) { _onUserSawAppRating = std::move(onUserSawAppRating); }
    void ShowRatingPopup();

    /// `onComplete` runs when the window has faded out.
    void HideAppRating(std::function<void()> onComplete = {});

    void OnCreate() override { Owner()->SetActive(false); }
    void OnStart() override;

private:
    void ResetUI();
    void TakeUserToEnjoyingAppPopup();
    void TakeUserToFeedbackPopup();
    void UserClickedOneToFourStarsButton();
    void UserClickedFiveStarsButton() { OnUserClickedFiveStars.Invoke(); }
    void SubmitUserFakeReviewWithText();
    void CheckHideScrollbarIfItFits();
    Tween FadeTo(float alpha);

    Wiring _ui;
    std::function<void()> _onUserSawAppRating;
    AdVisibilityBan _adBanForAppRating{"AppRatingPopup"};
    Tween _fade;
};

/// The view brings its own canvas, under `parent` if there is one.
Ref<AppRatingView> BuildAppRatingView(Ref<SceneObject> parent);

}
