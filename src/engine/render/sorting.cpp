/*
 * Turns a layer's name into its enum value.
 */
#include "engine/render/sorting.h"

#include <algorithm>
#include <array>

namespace Tumbletile
{

namespace
{

// In the same order as `SortingLayer`, since an index is cast to it: "UI" is found at 3, which is
// `UI`.
constexpr std::array<std::string_view, 6> LayerNames = {"Background", "Default",   "BottomBar",
                                                        "UI",         "Highlight", "Foreground"};

}

SortingLayer SortingLayerNamed(std::string_view name)
{
    const auto found = std::ranges::find(LayerNames, name);
    return found == LayerNames.end() ? SortingLayer::Default : static_cast<SortingLayer>(found - LayerNames.begin());
}

}
