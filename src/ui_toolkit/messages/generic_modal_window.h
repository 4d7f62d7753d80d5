#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/node.h"
#include "ui_toolkit/messages/generic_modal.h"

namespace Tumbletile
{

/// Shows a `GenericModal` with its plain texts and all of its buttons, without animation.
class GenericModalWindow final : public Component
{
public:
    /// One of the window's buttons, and what the last record asked it to do.
    struct Choice
    {
        Ref<Ui::Button> button;
        Ref<Ui::Label> text;
        std::function<void()> action = {};
    };

    struct Wiring
    {
        Ref<Ui::Canvas> canvas;
        Ref<SceneObject> headerArea;
        Ref<SceneObject> contentArea;
        Ref<Ui::Label> title;
        Ref<Ui::Label> info;
        Ref<Ui::Image> image;
        Choice topRight;
        Choice confirm;
        Choice decline;
        Choice alternate;
        Choice alternate2;
    };

    explicit GenericModalWindow(Wiring wiring) : _ui(std::move(wiring)) {}

    void ShowModal(const GenericModal& modal);
    void Close() { _ui.canvas->SetEnabled(false); }

    void OnConfirm() { RunAndClose(_ui.confirm); }
    void OnDecline() { RunAndClose(_ui.decline); }
    void OnAlternate() { RunAndClose(_ui.alternate); }

    /// Leaves the window open, as the top right button does.
    void OnAlternate2() const { Run(_ui.alternate2); }

    void OnCreate() override;

private:
    static void Run(Choice choice);
    void RunAndClose(const Choice& choice);

    Wiring _ui;
};

Ref<GenericModalWindow> BuildGenericModalWindow(Ui::Node parent);

}
