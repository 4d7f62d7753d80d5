/*
 * Applies a palette style's sprite, colour, border scale, size and text placement to the wired
 * parts of a button. Initialize records the resting layout once, and the styling steps add their
 * offsets to that record rather than to the current values, so repeated updates do not add up.
 * Image and label are both optional.
 */
#include "metagame/palette/dez_challenge_button_style.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "metagame/palette/color_palette_controller.h"

namespace Tumbletile
{

void DEZChallengeButtonStyle::Initialize()
{
    if (std::exchange(_isInitialized, true))
        return;
    // Rebuilt first, so that the positions and the size recorded below are those of a finished
    // layout.
    Ui::Layout::RebuildNow(*_ui.rectTransform);
    if (_ui.buttonText)
        _textStartPosition = Ui::RectTransform::Of(*_ui.buttonText->Owner()).AnchoredPosition();
    _rectSize = _ui.rectTransform->SizeDelta();
    _anchoredPosition = _ui.rectTransform->AnchoredPosition();
    UpdateStyle();
}

void DEZChallengeButtonStyle::ChangeStyle(DezButtonStyle style)
{
    // A style may be changed before the first frame; without this the offsets would count from a
    // layout not yet recorded.
    Initialize();
    _ui.buttonStyle = style;
    UpdateStyle();
}

void DEZChallengeButtonStyle::UpdateStyle()
{
    const auto style = ColorPaletteController::GetChallengeButtonStyle(_ui.buttonStyle);
    if (_ui.buttonImage)
        StyleImage(style);
    if (_ui.buttonText)
        StyleText(style);
}

void DEZChallengeButtonStyle::StyleImage(const ChallengeButtonStyleAssociation& style)
{
    _ui.buttonImage->SetSprite(style.sprite);
    _ui.buttonImage->SetColor(style.buttonColor);
    if (!style.sprite.HasBorders())
        return;
    // With dynamic slicing a button 120 high and a sprite 60 high give 2; otherwise a style value
    // of 4 gives 0.25.
    const float unitsPerPixel =
        _ui.dynamicSlice ? _ui.rectTransform->Height() / style.sprite.Size().y : 1 / style.defaultSlicePixelPerUnits;
    _ui.buttonImage->SetBorderScale(unitsPerPixel);
}

void DEZChallengeButtonStyle::StyleText(const ChallengeButtonStyleAssociation& style)
{
    if (style.textMaterial)
        _ui.buttonText->SetPaint(*style.textMaterial);
    if (style.buttonHeightOffset != 0)
    {
        // An offset of 10 makes the button 10 taller and moves it down by 10.
        const Vector2 growth = {0, style.buttonHeightOffset};
        _ui.rectTransform->SetSizeDelta(_rectSize + growth);
        _ui.rectTransform->SetAnchoredPosition(_anchoredPosition - growth);
    }
    PlaceText(style);
}

void DEZChallengeButtonStyle::PlaceText(const ChallengeButtonStyleAssociation& style)
{
    const Vector2 lift = {0, TextOffset(style)};
    Ui::RectTransform::Of(*_ui.buttonText->Owner()).SetAnchoredPosition(_textStartPosition + lift);
}

}
