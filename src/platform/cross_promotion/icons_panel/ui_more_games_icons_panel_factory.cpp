/*
 * Makes one button for each promoted game and later fits them to the scroll view. Making and
 * sizing are separate steps: the initializer asks for the first, the opening of the row for the
 * second.
 */
#include "platform/cross_promotion/icons_panel/ui_more_games_icons_panel_factory.h"

#include "engine/ui/canvas.h"
#include "platform/cross_promotion/cross_promo.h"

namespace Tumbletile
{

namespace
{

// A canvas 1386 units high gives a factor of 1, and one of 693 gives 0.5.
constexpr float ReferenceResolutionHeightRatio = 1.0f / 1386;

/// With more than four games, half a button peeks in to show that the row scrolls.
float ButtonWidth(Vector2 view, std::size_t count)
{
    // In a view of 900 x 250, two games get 275 each, four get 225 and six get 200.
    return count > 4 ? view.x / 4.5f : std::min(1.1f * view.y, view.x / static_cast<float>(count));
}

}

void UiMoreGamesIconsPanelFactory::Initialize()
{
    // The exchange empties the list before the old buttons go, so the loop below starts from zero.
    for (const auto& button : std::exchange(_buttons, {}))
        button->Owner()->Destroy();
    while (_buttons.size() < CrossPromo::Instance()->Entries().size())
    {
        _buttons.push_back(Instantiate(_ui.templateIconButton, _ui.scrollView->Content()->Owner()));
        _buttons.back()->SetFontColor(_ui.fontColor);
    }
}

void UiMoreGamesIconsPanelFactory::CalculateAndSetButtonsSize()
{
    // An empty row leaves the flag unset, so a later opening can still size the buttons.
    if (_hasButtonSizeBeenSet || _buttons.empty())
        return;
    _hasButtonSizeBeenSet = true;
    Owner()->SetLocalScale(1);

    const auto canvas = Owner()->GetInParent<Ui::Canvas>();
    const float factor = canvas ? canvas->Root().Transform().Height() * ReferenceResolutionHeightRatio : 1;
    const float width = ButtonWidth(_ui.scrollView->Transform().Size(), _buttons.size());
    for (const auto& button : _buttons)
    {
        Ui::Node(button).Width(width);
        button->SetSizeScale(factor);
    }
    Ui::Layout::RebuildNow(*_ui.scrollView->Content());
}

}
