#pragma once

#include "kit/buttons.h"
#include "metagame/palette/dez_challenge_button_style.h"

namespace Tumbletile
{

namespace Ui
{
class RowLayout;
}

/// The look of the buy buttons on the puzzle sale's pieces and the endless sale's cards, whose label stands in a row:
/// the style's offset pads the row from below, where the plain style would move the label.
class DEZChallengeButtonStylePuzzleSalePiece final : public DEZChallengeButtonStyle
{
public:
    DEZChallengeButtonStylePuzzleSalePiece(Wiring wiring, Ref<Ui::RowLayout> horizontalLayoutGroup)
        : DEZChallengeButtonStyle(std::move(wiring)), _horizontalLayoutGroup(std::move(horizontalLayoutGroup))
    {
    }

protected:
    void PlaceText(const ChallengeButtonStyleAssociation& style) override;

private:
    Ref<Ui::RowLayout> _horizontalLayoutGroup;
};

/// Styles a buy button of the kit, grey until it is made buyable.
Ref<DEZChallengeButtonStylePuzzleSalePiece> StyleOfferButton(const Kit::ButtonParts& button);

}
