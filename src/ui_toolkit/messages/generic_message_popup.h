#pragma once

#include "engine/ui/node.h"
#include "ui_toolkit/messages/generic_modal.h"
#include "ui_toolkit/panels/panel_with_background.h"

namespace Tumbletile
{

/// Shows a `GenericModal` as a message with a title, a picture and a confirm button, each only if the record has it.
class GenericMessagePopup final : public PanelWithBackground
{
public:
    struct Wiring
    {
        PanelSetup panel;
        Ref<SceneObject> titleBanner;
        Ref<Ui::Label> titleText;
        Ref<Ui::Image> image;
        Ref<Ui::Label> messageText;
        Ref<Ui::Button> confirmButton;
        Ref<Ui::Label> confirmButtonText;
    };

    explicit GenericMessagePopup(Wiring wiring) : PanelWithBackground(wiring.panel), _ui(std::move(wiring)) {}

    void EnablePanel(const GenericModal& genericModal);

    void OnCreate() override;

private:
    Task<> OpenAtEndOfFrame();

    Wiring _ui;
    Callback _confirmAction;
};

Ref<GenericMessagePopup> BuildGenericMessagePopup(Ui::Node parent);

}
