#pragma once

#include "debug/controls/control.h"
#include "engine/math/color.h"

#include <optional>

namespace Tumbletile
{

/// One entry of the debug menu's tab list.
class DebugMenuTab final : public Component
{
public:
    using ValueChangedCallback = std::function<void(int tabIndex)>;

    struct Wiring
    {
        Ref<Ui::Toggle> toggle;
        Ref<Ui::Label> text;
    };

    explicit DebugMenuTab(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// The callback hears of every change of the toggle, on or off.
    void Setup(const std::string& name, int tabIndex, bool isAvailableInProduction, ValueChangedCallback callback,
               std::optional<Color> color);

    bool IsAvailableInProduction() const { return _isAvailableInProduction; }
    /// Does not call back.
    void SetSelected(bool selected) const;

private:
    Wiring _wiring;
    bool _isAvailableInProduction = false;
};

}
