#pragma once

#include "runtime/event.h"

namespace Tumbletile
{

/// Knows how many pixels the footer ad takes.
class IBannerHeightSupplier
{
public:
    virtual ~IBannerHeightSupplier() = default;

    Event<int> OnFooterHeightChanged;

    virtual int FooterHeight() const = 0;
};

}
