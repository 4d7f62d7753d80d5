/*
 * Finds things on the screen by name and tells where a tap would reach them. UI items come from
 * the inspector and plain sprites from the renderers, and a search by name covers both. Showing
 * and being within reach are separate questions, the second answered by UI hit tests. Nothing is
 * stored here, so each call looks at the screen anew.
 */
#include "drive/sight.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/inspect.h"
#include "runtime/strings.h"

#include <algorithm>

namespace Tumbletile::Sight
{
namespace
{

/// The topmost comes first.
std::vector<Ui::VisibleItem> ItemsCalled(const std::string& name)
{
    std::vector<Ui::VisibleItem> items = Ui::ListVisible();
    std::erase_if(items, [&](const Ui::VisibleItem& item) {
        return item.name != name && Strings::Replace(item.text, "\n", " ") != name;
    });
    std::ranges::reverse(items);
    return items;
}

/// The middle of each sprite of that name that a camera shows.
std::vector<Vector2> SpritesCalled(const std::string& name)
{
    std::vector<Vector2> points;
    for (const Renderer* renderer : InstanceList<Renderer>::All())
    {
        const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer);
        if (sprite == nullptr || !sprite->IsActiveAndEnabled() || sprite->Owner()->Name() != name ||
            sprite->Alpha() <= 0)
            continue;
        for (const Camera* camera : Camera::Active())
        {
            const Vector2 point = camera->WorldToScreenPoint(sprite->WorldBounds().center).XY();
            // The middle itself must be on the screen, and a sprite that two cameras show gives
            // two points.
            if (sprite->IsSeenBy(*camera) && Rect::FromMinMax({}, Screen::Size()).Contains(point))
                points.push_back(point);
        }
    }
    return points;
}

std::string Describe(const Ui::VisibleItem& item)
{
    std::string line = Format("{0} {1}", item.isControl ? "button" : "label ", item.name);
    if (!item.text.empty())
        line += " \"" + Strings::Replace(item.text, "\n", " ") + "\"";
    // The rectangle's y runs up from the bottom, so its top edge is turned over: on a screen 1920
    // high, a YMax of 1800 prints as 120.
    line += Format(" at {0:0} {1:0} size {2:0}x{3:0}", item.rect.x, Screen::Size().y - item.rect.YMax(),
                   item.rect.width, item.rect.height);
    if (item.isControl && item.locked)
        line += " (locked)";
    if (item.isControl && !Ui::FindTapPoint(item))
        line += " (covered)";
    return line;
}

}

bool Shows(const std::string& name)
{
    return !ItemsCalled(name).empty() || !SpritesCalled(name).empty();
}

std::optional<Vector2> TapPoint(const std::string& name)
{
    // A dialog's title often says the same as its button, so whatever would answer a tap is tried first.
    std::vector<Ui::VisibleItem> items = ItemsCalled(name);
    // Stable, so that within both groups the topmost still comes first.
    std::ranges::stable_partition(items, &Ui::VisibleItem::interactable);
    for (const Ui::VisibleItem& item : items)
    {
        // A locked item does not end the search; another of the same name may be free.
        if (const auto point = item.locked ? std::nullopt : Ui::FindTapPoint(item))
            return point;
    }
    for (const Vector2 point : SpritesCalled(name))
    {
        // A UI object that takes taps at this point would get the tap in place of the sprite.
        if (!Ui::TapTarget(point))
            return point;
    }
    return std::nullopt;
}

std::string WhyOutOfReach(const std::string& name)
{
    std::vector<Vector2> points = SpritesCalled(name);
    for (const Ui::VisibleItem& item : ItemsCalled(name))
    {
        // The lock is blamed only if the item could be tapped otherwise; a locked item under a
        // cover goes on to the test below.
        if (item.locked && Ui::FindTapPoint(item))
            return "it is locked";
        points.push_back(item.rect.Center());
    }
    if (points.empty())
        return "it does not show";
    // Sprites were put in first, so with both kinds present the cover is looked for over a sprite.
    const Ref<SceneObject> cover = Ui::TapTarget(points.front());
    return cover ? "it is covered by " + cover->Path() : "it takes no taps";
}

std::vector<Vector2> ButtonPoints()
{
    std::vector<Vector2> points;
    for (const Ui::VisibleItem& item : Ui::ListVisible())
    {
        if (const auto point = item.isControl && item.interactable ? Ui::FindTapPoint(item) : std::nullopt)
            points.push_back(*point);
    }
    return points;
}

std::string DescribeScreen()
{
    std::string text;
    for (const Ui::VisibleItem& item : Ui::ListVisible())
    {
        if (item.isControl || !item.text.empty())
            text += Describe(item) + "\n";
    }
    return text;
}

}
