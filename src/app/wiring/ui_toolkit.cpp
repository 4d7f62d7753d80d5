#include "app/wiring/ui_toolkit.h"

#include "foundation/events/game_event_listener.h"
#include "kit/canvases.h"
#include "metagame/events/meta_game_events.h"
#include "ui_toolkit/audio/dez_audio_manager.h"
#include "ui_toolkit/haptics/haptics_manager.h"
#include "ui_toolkit/messages/black_notification_system.h"
#include "ui_toolkit/messages/generic_message_popup.h"
#include "ui_toolkit/modals/back_button_controller.h"
#include "ui_toolkit/pool/pool_manager.h"

namespace Tumbletile
{

namespace
{

/// Over the popups and tutorials, from any of which a window can be opened.
constexpr int WindowsOffset = 500;

void BuildWindows()
{
    const Ui::Node canvas = Kit::Canvas("WindowsCanvas", Kit::Layer::Tutorial, {}, WindowsOffset);
    canvas->MakePersistent();
    MetaGameEvents& events = MetaGameEvents::Get();

    Listen(canvas, events.onShowGenericModal, BuildGenericMessagePopup(canvas), &GenericMessagePopup::EnablePanel);
    BuildBlackNotificationSystem(canvas);
}

}

void CreateUiToolkit()
{
    BuildAudioManager();
    SceneObject::Create("HapticsManager")->Add<HapticsManager>()->Owner()->MakePersistent();
    PoolManager::CreatePoolManager();
    BackButtonController::Create();
    Instantiate(BuildWindows);
}

}
