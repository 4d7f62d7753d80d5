/*
 * Builds the widget with a picture and an amount, and plays its flight. The builder makes it
 * hidden, Prepare gives it a picture and an empty text, UpdateText fills in the amount, and Fly
 * hands back the sequence. Fly places the widget and makes it transparent as soon as it is called,
 * while the first step of the sequence makes it active.
 */
#include "challenges/widgets/collected_item_animation_home_screen.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "kit/kit.h"
#include "runtime/format.h"

namespace Tumbletile
{

void CollectedItemAnimationHomeScreen::Setup(Sprite sprite, std::string text, Vector3 startPosition)
{
    _ui.image->SetSprite(std::move(sprite));
    _ui.amountText->SetText(std::move(text));
    Owner()->SetPosition(startPosition);
}

void CollectedItemAnimationHomeScreen::UpdateText(const std::string& text)
{
    // Setup writes its text as it stands, but here "3" becomes "+3". An empty text would leave a
    // lone plus.
    _ui.amountText->SetText(Format(CollectedAmountString, text));
}

void CollectedItemAnimationHomeScreen::Prepare(Sprite sprite, const Ref<SceneObject>& start)
{
    Owner()->SetActive(false);
    Setup(std::move(sprite), "", start->Position());
}

Sequence CollectedItemAnimationHomeScreen::Fly(TweenTarget owner, Ref<SceneObject> start, Ref<SceneObject> end,
                                               const HomeButtonAnimationTimings& timings)
{
    const Ref<SceneObject> object = Owner();
    object->SetPosition(start->Position());
    // The last flight left the alpha at 1, so without this the next one would start fully visible.
    _ui.canvasGroup->SetAlpha(0);
    // With the default timings the flight takes 0.2 + 0.5 + 0.3 = 1 second. The target's x is read
    // now, so a target that moves later is not followed.
    return Sequence::Create(std::move(owner))
        .AppendCallback([object] { object->SetActive(true); })
        .Append(Tweens::Fade(_ui.canvasGroup, 1, timings.fadeInDuration))
        .AppendInterval(timings.stayInViewDuration)
        .Append(Tweens::MoveX(object, end->Position().x, timings.moveToTargetPosition).SetEase(Ease::InBack))
        .AppendCallback([object, start] {
            object->SetActive(false);
            // The start's position is read when the flight ends, unlike the target's.
            object->SetPosition(start->Position());
        });
}

Ref<CollectedItemAnimationHomeScreen> BuildCollectedItemAnimation(Ui::Node parent)
{
    const auto root = parent.Child("CollectedItem").IgnoreLayout().Size(130).CenterAt(Ui::Anchor::Center).NoTaps();
    const auto image = root.Icon(Sprite()).Fill();
    const auto amount =
        Kit::Label(root, "", {.size = 64, .wrap = false}).Size(170, 80).CenterAt(Ui::Anchor::BottomRight, {-10, 14});
    // The canvas group is the root's, so one fade covers both the picture and the amount.
    return root.Hidden().Add<CollectedItemAnimationHomeScreen>(
        {.canvasGroup = root, .rectTransform = root, .image = image, .amountText = amount});
}

}
