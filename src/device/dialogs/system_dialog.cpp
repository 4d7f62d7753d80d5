/*
 * Creates dialogs on persistent canvases of their own and closes them. A SystemDialog is a handle
 * that can be copied: its copies share one canvas, and dropping them does not close it.
 */
#include "device/dialogs/system_dialog.h"

#include "engine/scene/template.h"
#include "kit/canvases.h"

namespace Tumbletile::Device
{
namespace
{

constexpr Vector2 WideButton = {700, 140};

/// Each dialog covers those before it.
int NextOrder()
{
    static int shown = 0;
    return ++shown % 1000;
}

}

SystemDialog::SystemDialog(const std::string& name, const Kit::Text& title, const Kit::Text& message)
    : _canvas(Kit::Canvas(name + "Canvas", Kit::Layer::SystemDialogs, {}, NextOrder())),
      _parts(Instantiate([&] { return Kit::Dialog(_canvas, name, title, {.closable = false}); }))
{
    _canvas->MakePersistent();
    Kit::Body(_parts.body, message);
}

Ui::Node SystemDialog::AddButton(const std::string& name, Tone tone, const Kit::Text& text,
                                 std::function<void()> onClick) const
{
    const Ref<Ui::Button> button =
        Instantiate([&] { return Kit::Button(_parts.body, name, tone, text, {.size = WideButton}); });
    // The handler holds its own copy, so the button works after the creator's handle is gone.
    button->OnClick.Add([dialog = *this, onClick = std::move(onClick)] {
        // Closing comes first, so the callback can open another dialog.
        dialog.Close();
        if (onClick)
            onClick();
    });
    return Ui::Node(button);
}

void SystemDialog::Close() const
{
    if (!_canvas)
        return;
    // Makes IsOpen false at once, whenever the destruction takes effect.
    _canvas->SetActive(false);
    _canvas->Destroy();
}

}
