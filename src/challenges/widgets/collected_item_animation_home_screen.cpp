#include "challenges/widgets/collected_item_animation_home_screen.h"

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
    _ui.amountText->SetText(Format(CollectedAmountString, text));
}

Ref<CollectedItemAnimationHomeScreen> BuildCollectedItemAnimation(Ui::Node parent)
{
    const auto root = parent.Child("CollectedItem").IgnoreLayout().Size(130).CenterAt(Ui::Anchor::Center).NoTaps();
    const auto image = root.Icon(Sprite()).Fill();
    const auto amount =
        Kit::Label(root, "", {.size = 64, .wrap = false}).Size(170, 80).CenterAt(Ui::Anchor::BottomRight, {-10, 14});
    return root.Hidden().Add<CollectedItemAnimationHomeScreen>(
        {.canvasGroup = root, .rectTransform = root, .image = image, .amountText = amount});
}

}
