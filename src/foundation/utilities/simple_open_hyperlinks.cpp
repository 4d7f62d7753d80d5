/*
 * Asks the label on its own object for a link at the click position, and opens it if there is one.
 */
#include "foundation/utilities/simple_open_hyperlinks.h"

#include "engine/host/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace Tumbletile
{

void SimpleOpenHyperlinks::OnPointerClick(const Ui::PointerEvent& event)
{
    if (const auto link = Owner()->Get<Ui::Label>()->LinkAt(event.position))
        Application::OpenUrl(*link);
}

}
