/*
 * Holds the settings and the running sequence of a floating amount label; Animate may be called
 * again during a rise, as it ends the old sequence first.
 */
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/node.h"

namespace Tumbletile
{

/// The "+25" that floats up from where coins were earned.
class AmountTextAnimated final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::CanvasGroup> canvasGroup;
        Ref<Ui::Label> textComponent;

        /// In canvas units.
        float moveUpDistance = 220;
        float scaleUpAmount = 1.4f;
        float animDuration = 1.4f;
        Ease moveEase = Ease::OutCubic;
        Ease scaleEase = Ease::OutBack;
        // Starts slowly: halfway through, the text is still about 94% opaque.
        Ease fadeOutEase = Ease::InQuart;
    };

    static constexpr const char* AMOUNT_FORMAT = "+{0}";

    explicit AmountTextAnimated(Wiring wiring) : _settings(std::move(wiring)) {}

    void Animate(int amount, Vector3 startPosition);

private:
    Wiring _settings;
    // Kept so that the next Animate can kill it.
    Sequence _rise;
};

Ref<AmountTextAnimated> BuildAmountText(Ui::Node parent);

}
