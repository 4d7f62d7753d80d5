/*
 * Turns the style's text offset into bottom padding of the button's row, and attaches that style
 * to a kit button using the button's own parts.
 */
#include "store/puzzle_sale/dez_challenge_button_style_puzzle_sale_piece.h"

#include "engine/ui/layout_group.h"
#include "metagame/palette/color_palette_asset.h"

#include <cmath>

namespace Tumbletile
{

void DEZChallengeButtonStylePuzzleSalePiece::PlaceText(const ChallengeButtonStyleAssociation& style)
{
    Ui::Insets padding = _horizontalLayoutGroup->Options().padding;
    // The other three sides keep their padding. The fraction is dropped towards zero, so 3.7 gives
    // 3.
    padding.bottom = std::trunc(TextOffset(style));
    _horizontalLayoutGroup->SetPadding(padding);
}

Ref<DEZChallengeButtonStylePuzzleSalePiece> StyleOfferButton(const Kit::ButtonParts& button)
{
    return button.Add<DEZChallengeButtonStylePuzzleSalePiece>(
        DEZChallengeButtonStyle::Wiring{
            .buttonStyle = DezButtonStyle::GraySmall,
            .rectTransform = button,
            .buttonImage = button.frame,
            .buttonText = button.label,
        },
        button.content.Get<Ui::RowLayout>());
}

}
