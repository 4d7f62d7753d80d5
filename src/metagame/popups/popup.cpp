/*
 * Registers a handler with the game's one popup manager.
 */
#include "metagame/popups/popup.h"

#include "metagame/popups/popup_manager.h"

namespace Tumbletile
{

void IPopupHandler::SendMyselfToPopup()
{
    PopupManager::Instance().AddPopupHandler(this);
}

}
