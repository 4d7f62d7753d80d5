/*
 * Turns the parts of a dialog, a page or a free-form screen into the setup that a panel component
 * is built from. The dialog and page variants prepare their parts and then end in CustomPanel,
 * which equips the root.
 */
#include "ui_toolkit/panels/panel_template.h"

#include "engine/ui/canvas.h"
#include "ui_toolkit/audio/button_sounds.h"

namespace Tumbletile
{

PanelSetup DialogPanel(const Kit::DialogParts& dialog, const PanelSettings& settings)
{
    if (dialog.close)
        dialog.close.Add<CloseButtonSound>();
    // A dim without an image is passed on as an empty node, which makes the panel skip its
    // background steps.
    const bool isDimmed = static_cast<bool>(dialog.dim->Get<Ui::Image>());
    return CustomPanel(dialog.root, dialog.window, isDimmed ? dialog.dim : Ui::Node(), settings);
}

PanelSetup PagePanel(const Kit::PageParts& page, const PanelSettings& settings)
{
    if (page.close)
        page.close.Add<CloseButtonSound>();
    // Taken before the container is asked for, so that the container isn't moved into itself.
    const auto parts = page.root->Children();
    const Ui::Node container = page.root.Child("Container");
    for (const auto& part : parts)
        part->SetParent(container.Object(), Keep::LocalPose);
    return CustomPanel(page.root, container, {}, settings);
}

PanelSetup CustomPanel(Ui::Node root, Ui::Node container, Ui::Node background, const PanelSettings& settings)
{
    root->GetOrAdd<Ui::Canvas>();
    root->GetOrAdd<Ui::CanvasGroup>();
    return {.container = container, .background = background, .settings = settings};
}

}
