/*
 * Builds the views for a collectable and for a group, and wires their parts into the components
 * that drive them. The group view is a button with a collectable view on its face for the total,
 * and a hidden tray for the members.
 */
#include "metagame/collectables/collectable_templates.h"

#include "kit/kit.h"

namespace Tumbletile
{

namespace
{

constexpr float ViewSize = 160;

}

Ref<CollectableUITemplate> BuildCollectableView(Ui::Node parent)
{
    const auto item = Kit::Item(parent, {}, "", ViewSize);
    return item.Named("Collectable")
        .Add<CollectableUITemplate>({
            .collectableImage = item.icon,
            .collectableAmount = item.amount,
        });
}

Ref<CollectableGroupUITemplate> BuildCollectableGroupView(Ui::Node parent)
{
    const auto button = Kit::BareButton(parent, "CollectableGroup", {ViewSize, ViewSize});
    const auto total = BuildCollectableView(button.face);
    Ui::Node(total).At(Ui::Anchor::Center);
    // The tray's bottom edge is tied to the button's top, so it grows upward from there.
    const auto members = Kit::Tray(button).At(Ui::Anchor::Top, {0, 12}).Pivot(Ui::Anchor::Bottom).NoTaps().Hidden();
    return button.Add<CollectableGroupUITemplate>({
        .total = total,
        .collectableUITemplate = BuildCollectableView,
        .groupParent = members,
        .groupParentCanvasGroup = members,
        .button = button,
        .collectableSize = {0.8f, 0.8f, 1},
    });
}

}
