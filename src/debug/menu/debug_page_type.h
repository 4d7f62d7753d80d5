/*
 * Describes a page class by plain values and a function pointer, so that the menu can list, sort
 * and create pages without knowing their classes.
 */
#pragma once

#include "debug/menu/debug_menu_page.h"
#include "engine/scene/scene_object.h"

namespace Tumbletile
{

/// A page class, as the menu's list of pages names it.
struct DebugPageType
{
    const std::type_info* type;
    int order;
    std::optional<Color> tabColor;
    Ref<DebugMenuPage> (*addTo)(SceneObject& object);

    // The page or a base of it must supply Order and a static TabColor.
    template <std::derived_from<DebugMenuPage> Page>
    static DebugPageType Of()
    {
        return {
            .type = &typeid(Page),
            .order = Page::Order,
            .tabColor = Page::TabColor(),
            .addTo = [](SceneObject& object) -> Ref<DebugMenuPage> { return object.Add<Page>(); },
        };
    }
};

}
