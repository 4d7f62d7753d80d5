/*
 * Turns presses on the test page into calls on the machine and the controller, then reads the
 * stored count back into the label. Connect has to hand over both before the page is opened or a
 * button pressed, because they are used unchecked. The timing toggles are only read, when the
 * machine asks for a placing speed.
 */
#include "events/jigsaw/jigsaw_dev_menu.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "events/jigsaw/jigsaw_controller.h"
#include "events/jigsaw/jigsaw_data_manager.h"
#include "events/jigsaw/jigsaw_machine.h"
#include "runtime/exception.h"
#include "runtime/format.h"

namespace Tumbletile
{

void JigsawDevMenu::Connect(Ref<JigsawController> controller, Ref<JigsawMachine> machine)
{
    _controller = std::move(controller);
    _machine = std::move(machine);
}

void JigsawDevMenu::OnCreate()
{
    ChallengeDevMenu::OnCreate();
    _ui.increaseOne->OnClick.Add(this, [this] { Earn(1); });
    _ui.increaseTen->OnClick.Add(this, [this] { Earn(10); });
    _ui.getMax->OnClick.Add(this, [this] { Earn(1000); });
    _ui.resetButton->OnClick.Add(this, [this] {
        _controller->CloseAllPanels(false);
        _controller->DevelopmentReset();
        CloseDevMenu();
    });
    _ui.forcePlay->OnClick.Add(this, [this] {
        _controller->Record().SetForceOpenView(false);
        // The routine belongs to the machine, not to this menu, which closes in the next step.
        _machine->StartRoutine(_machine->PlaceAPiece());
        CloseDevMenu();
    });
}

void JigsawDevMenu::OpenDevMenu()
{
    ChallengeDevMenu::OpenDevMenu();
    RefreshTokens();
}

void JigsawDevMenu::Earn(int amount)
{
    _machine->EarnAPiece(amount);
    RefreshTokens();
}

void JigsawDevMenu::RefreshTokens()
{
    _ui.currentTokens->SetText(Format("Current Tokens: {0}", _controller->Record().GetAmountOfAvailablePieces()));
}

int JigsawDevMenu::GetValidTiming() const
{
    for (std::size_t index = 0; index < _ui.toggles.size(); ++index)
    {
        // The index itself is the timing that the machine hands to the rules, so the order of the
        // toggles matters.
        if (_ui.toggles[index]->IsOn())
            return static_cast<int>(index);
    }
    throw InvalidOperationException("should return a validTiming");
}

}
