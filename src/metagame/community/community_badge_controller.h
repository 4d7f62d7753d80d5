/*
 * Pairs a number label with a holder that can be hidden.
 */
#pragma once

#include "engine/scene/component.h"

namespace Tumbletile
{

namespace Ui
{
class Label;
}

/// A count on a navigation tab.
class CommunityBadgeController : public Component
{
public:
    struct Wiring
    {
        Ref<SceneObject> badgeHolder;
        Ref<Ui::Label> amount;
    };

    explicit CommunityBadgeController(Wiring wiring) : _ui(std::move(wiring)) {}

    // A total of 0 hides the badge; the other overload can also hide a positive count.
    void ChangeAmount(int total) { ChangeAmount(total, total > 0); }
    void ChangeAmount(int total, bool enable);

private:
    Wiring _ui;
};

}
