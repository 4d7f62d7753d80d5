#pragma once

#include "engine/ui/node.h"
#include "engine/ui/toggle.h"

namespace Tumbletile
{

/// Shows the toggle on its object as a thumb that slides along a track. A silent change shows at once.
class ZqToggleSwitch final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Graphic> switchTrack;
        Ref<Ui::RectTransform> thumbBall;
        float animDuration = 0.1f;
        Color activeColor = Color::Hex(0x68DD51);
        Color inactiveColor = Color::Hex(0xD7D7D7);
    };

    explicit ZqToggleSwitch(Wiring wiring) : _ui(std::move(wiring)) {}

    void SetIsOnWithoutNotify(bool on) const { Owner()->Get<Ui::Toggle>()->SetIsOnWithoutNotify(on); }

    void OnCreate() override;

private:
    float ThumbPlace(bool on) const;
    void Jump(bool on);
    void Slide(bool on);

    Wiring _ui;

    /// Where the last jump started.
    float _previousX = 0;
    Color _previousColor;
};

/// It converts to `Ref<Ui::Toggle>`, and lets taps through to the row that it is in.
Ui::Node BuildToggleSwitch(Ui::Node parent);

}
