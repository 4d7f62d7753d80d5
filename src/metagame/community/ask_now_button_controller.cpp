/*
 * Forwards taps on the wired button to the footer controller, looked up at each tap.
 */
#include "metagame/community/ask_now_button_controller.h"

#include "engine/ui/button.h"
#include "scenes/footer/footer_controller.h"

namespace Tumbletile
{

void AskNowButtonController::OnStart()
{
    _askButton->OnClick.Add(this, [] { FooterController::Get()->GoToCommunity(true); });
}

}
