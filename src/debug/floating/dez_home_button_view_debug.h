#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class MultiImageButton;

/// One challenge button in a tester's list: its icon and its view priority, dimmed while the real one is hidden.
class DEZHomeButtonViewDebug final : public Component
{
public:
    struct Wiring
    {
        Ref<MultiImageButton> button;
        Ref<Ui::Image> icon;
        Ref<Ui::Label> priority;
    };

    explicit DEZHomeButtonViewDebug(Wiring wiring) : _wiring(std::move(wiring)) {}

    void SetButtonEnabled(bool enable) const;
    void SetIcon(Sprite icon) const;
    void SetPriority(int priority) const;

private:
    Wiring _wiring;
};

Ref<DEZHomeButtonViewDebug> BuildHomeButtonViewDebug(Ui::Node parent);

}
