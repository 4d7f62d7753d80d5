#pragma once

#include <compare>
#include <string_view>

namespace Tumbletile
{

/// The layers that pictures are painted in, from the back to the front.
enum class SortingLayer
{
    Background,
    Default,
    BottomBar,
    UI,
    Highlight,
    Foreground,
};

/// `Default` for a name that is no layer's.
SortingLayer SortingLayerNamed(std::string_view name);

/// A place in the painting order: what compares greater is painted later, and so is in front.
struct SortKey
{
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    /// The negated world z.
    float nearness = 0;

    friend auto operator<=>(const SortKey&, const SortKey&) = default;
};

}
