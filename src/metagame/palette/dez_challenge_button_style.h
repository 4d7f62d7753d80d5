#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "metagame/palette/color_palette_asset.h"

namespace Tumbletile
{

namespace Ui
{
class Image;
class Label;
class RectTransform;
}

/// Dresses a button in one of the active palette's styles.
class DEZChallengeButtonStyle : public Component
{
public:
    struct Wiring
    {
        DezButtonStyle buttonStyle;
        Ref<Ui::RectTransform> rectTransform;
        Ref<Ui::Image> buttonImage = {};
        Ref<Ui::Label> buttonText = {};

        /// Scales the background's borders with the button's height.
        bool dynamicSlice = false;

        /// Takes the place of the style's own offset.
        std::optional<float> textYPositionOffset = {};
    };

    explicit DEZChallengeButtonStyle(Wiring wiring) : _ui(std::move(wiring)) {}

    /// Once: remembers the button's layout, from which every style's offsets count.
    void Initialize();
    void ChangeStyle(DezButtonStyle style);
    virtual void UpdateStyle();

    void OnStart() override { Initialize(); }

protected:
    /// Lifts the label by the style's offset, or the button's own.
    virtual void PlaceText(const ChallengeButtonStyleAssociation& style);
    float TextOffset(const ChallengeButtonStyleAssociation& style) const
    {
        return _ui.textYPositionOffset.value_or(style.textYPositionOffset);
    }

private:
    void StyleImage(const ChallengeButtonStyleAssociation& style);
    void StyleText(const ChallengeButtonStyleAssociation& style);

    Wiring _ui;
    Vector2 _textStartPosition;
    Vector2 _rectSize;
    Vector2 _anchoredPosition;
    bool _isInitialized = false;
};

}
