#pragma once

#include "metagame/collectables/collectable.h"

namespace Tumbletile
{

/// The weekly challenge's token, whose picture changes with the week.
class WeeklyCollectable : public Collectable
{
public:
    /// The configured icon stands in until the week has been loaded.
    Sprite Icon(int index) const override;
};

}
