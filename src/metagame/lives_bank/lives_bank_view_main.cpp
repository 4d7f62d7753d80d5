/*
 * Switches the owner on before the panel opens, and off only from the callback of its closing.
 */
#include "metagame/lives_bank/lives_bank_view_main.h"

#include "engine/scene/scene_object.h"

namespace Tumbletile
{

void LivesBankViewMain::Initialise()
{
    Owner()->SetActive(true);
}

void LivesBankViewMain::OnShow()
{
    Initialise();
    ShowPanel();
}

void LivesBankViewMain::OnClose()
{
    HidePanel([this] { Owner()->SetActive(false); });
}

}
