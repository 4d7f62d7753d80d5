/*
 * Draws a challenge's progress as a ring with its collectable, and shows or hides the whole notch.
 * An update asks the derived class for its values, writes them to the widgets and sets the
 * visibility last, so a notch that appears already has its new content.
 */
#include "challenges/widgets/base_challenge_progress_notch.h"

#include "challenges/widgets/circular_progress_bar.h"
#include "engine/ui/layout_element.h"
#include "kit/kit.h"

namespace Tumbletile
{

void BaseChallengeProgressNotch::UpdateProgressValue()
{
    _parts.circularProgressBar->FillAmount(Progress{CurrentValue(), RequiredValue()}.Fraction());
    _parts.collectableImage->SetSprite(GetChallengeCollectableSprite());
    SetVisibility(IsChallengeActive());
}

// Hides by alpha and leaves the object active, so the notch still hears its panel and can show
// itself again. Taps and layout must be switched off separately, as a transparent object would
// keep both.
void BaseChallengeProgressNotch::SetVisibility(bool visible)
{
    _parts.canvasGroup->SetAlpha(visible ? 1 : 0);
    _parts.canvasGroup->SetBlocksRaycasts(visible);
    _parts.layoutElement->SetIgnoreLayout(!visible);
    _isVisible = visible;
}

NotchFrame BuildNotchFrame(Ui::Node parent, std::string name, Color ringColor)
{
    const auto root = parent.Child(std::move(name)).Size(180, 200);
    const auto ring = BuildCircularProgressBar(root, 170, ringColor);
    Ui::Node(ring).At(Ui::Anchor::Top);
    // The pill stays empty until the notch's own component writes the time.
    const auto timer = Kit::Pill(root, "", {.size = {180, 52}});
    timer.At(Ui::Anchor::Bottom);
    return {.root = root,
            .parts = {.canvasGroup = root,
                      .layoutElement = root->GetOrAdd<Ui::LayoutElement>(),
                      .circularProgressBar = ring,
                      .collectableImage = Kit::Icon(ring, {}, 84).CenterAt(Ui::Anchor::Center)},
            .timeRemainingText = timer.label};
}

}
