/*
 * Builds one list row, an icon beside a priority number, and gives its owner setters for the
 * picture, the number and whether the row's button can be pressed.
 */
#include "debug/floating/dez_home_button_view_debug.h"

#include "kit/kit.h"
#include "ui_toolkit/helpers/multi_image_button.h"

namespace Tumbletile
{

void DEZHomeButtonViewDebug::SetButtonEnabled(bool enable) const
{
    _wiring.button->SetInteractable(enable);
}

void DEZHomeButtonViewDebug::SetIcon(Sprite icon) const
{
    _wiring.icon->SetSprite(std::move(icon));
}

void DEZHomeButtonViewDebug::SetPriority(int priority) const
{
    _wiring.priority->SetText(ToText(priority));
}

Ref<DEZHomeButtonViewDebug> BuildHomeButtonViewDebug(Ui::Node parent)
{
    const Ui::Node row = Kit::Plain::Row(parent).Named("HomeButtonRow");
    const Ui::Node icon = row.Icon({}, 76);
    const Ui::Node priority = Kit::Plain::Label(row, {});
    // The button sits on the row itself and is handed both graphics, so the icon and the number
    // act as one control.
    return row.Add<DEZHomeButtonViewDebug>({
        .button = row.Add<MultiImageButton>(std::vector{icon.Get<Ui::Graphic>(), priority.Get<Ui::Graphic>()}),
        .icon = icon,
        .priority = priority,
    });
}

}
