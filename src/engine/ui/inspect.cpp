/*
 * Reports what is on the screen and where a tap would reach it. `ListVisible` walks the canvases
 * in painting order and describes their objects, using the same inherited state as drawing.
 * `FindTapPoint` tries a few points of an item's rectangle and asks `TapTarget`, which casts a ray
 * and climbs to the nearest control. `IsUncovered` runs that search for a single object.
 */
#include "engine/ui/inspect.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/hierarchy.h"
#include "engine/ui/label.h"
#include "engine/ui/raycast.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

#include <unordered_set>

namespace Tumbletile::Ui
{
namespace
{

constexpr float FaintestVisible = 0.01f;

Ref<SceneObject> ControlOf(Ref<SceneObject> object)
{
    return NearestWith<IClickHandler, IPressHandler>(object);
}

bool IsUnlocked(const Ref<SceneObject>& control)
{
    const auto* selectable = control ? FindEnabled<Selectable>(*control) : nullptr;
    // A control without a `Selectable` has nothing to lock it, and no control at all counts as not
    // unlocked.
    return control && (!selectable || selectable->IsInteractable());
}

bool ShowsSomething(const SceneObject& object)
{
    bool shows = false;
    ForEachEnabled<Graphic>(object, [&](const Graphic& graphic) {
        const auto* label = dynamic_cast<const Label*>(&graphic);
        shows = shows || (graphic.Alpha() >= FaintestVisible && !(label && label->Text().empty()));
    });
    return shows;
}

VisibleItem Describe(SceneObject& object, Rect rect)
{
    const auto control = ControlOf(object);
    const auto* label = FindEnabled<Label>(object);
    const bool isUnlocked = IsUnlocked(control);
    return {
        .object = object,
        .name = object.Name(),
        .text = label && label->Alpha() >= FaintestVisible ? label->PlainText() : "",
        .rect = rect,
        .isControl = control.Get() == &object,
        .interactable = isUnlocked,
        .locked = control && !isUnlocked,
    };
}

}

std::vector<VisibleItem> ListVisible()
{
    // Pending layout has to be settled first, or the rectangles read below would be out of date.
    Layout::Flush();
    std::vector<VisibleItem> items;
    std::unordered_set<const SceneObject*> seen;
    const auto visit = [&](SceneObject& object, const Inherited& inherited) {
        const auto rect = object.Get<RectTransform>();
        if (inherited.alpha < FaintestVisible || !rect)
            return;
        // Each candidate is added before it is known to show, because a plain holder counts only
        // once something below it does, and that is visited later.
        items.push_back(Describe(object, rect->ScreenRect().Intersection(inherited.clip)));
        if (items.back().rect.IsEmpty() || !(items.back().isControl || ShowsSomething(object)))
            return;
        // Marks the object and everything above it. The climb stops at the first one already
        // marked, since those above it were marked along with it.
        for (SceneObject* holder = &object; holder && seen.insert(holder).second;)
            holder = holder->Parent().Get();
    };
    for (const Canvas* canvas : Canvas::InPaintingOrder())
        WalkCanvas(*canvas, visit);
    // Drops the candidates that neither show nor hold anything that does, and keeps the painting
    // order of the rest.
    std::erase_if(items, [&](const VisibleItem& item) { return !seen.contains(item.object.Get()); });
    return items;
}

Ref<SceneObject> TapTarget(Vector2 screenPoint)
{
    const auto hit = Raycast(screenPoint);
    const auto control = ControlOf(hit);
    return control ? control : hit;
}

std::optional<Vector2> FindTapPoint(const VisibleItem& item)
{
    // Fractions of the rectangle, with the middle first, then towards the sides and the corners,
    // so that a partly covered item can still be hit.
    constexpr Vector2 Places[] = {{0.5f, 0.5f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f},
                                  {0.1f, 0.1f}, {0.9f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}};
    if (!item.object || item.rect.IsEmpty())
        return std::nullopt;
    const auto control = ControlOf(item.object);
    for (const Vector2 place : Places)
    {
        const Vector2 point = item.rect.PointAt(place);
        const auto target = TapTarget(point);
        // For an item that is no control itself, reaching something below it is enough.
        const bool isInside = target && !item.isControl && target->IsChildOf(item.object);
        // An item without a control may let taps through, so hitting nothing, or something that it
        // lies under, shows that nothing foreign covers it.
        const bool isBehind = !control && (!target || item.object->IsChildOf(target));
        if ((control && target == control) || isInside || isBehind)
            return point;
    }
    return std::nullopt;
}

bool IsUncovered(SceneObject& object)
{
    const auto rect = object.Get<RectTransform>();
    return rect && object.ActiveInHierarchy() && FindTapPoint(Describe(object, rect->ScreenRect())).has_value();
}

}
