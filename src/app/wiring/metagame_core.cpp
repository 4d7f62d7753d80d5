/*
 * Builds the meta-game's lasting objects and its start-up controller. The managers and the
 * purchase overlay persist across scenes, while the controller sits on an ordinary scene object
 * and listens to two events.
 */
#include "app/wiring/metagame_core.h"

#include "foundation/events/game_event_listener.h"
#include "foundation/singletons/instance_slot.h"
#include "kit/canvases.h"
#include "metagame/clock/app_time.h"
#include "metagame/collectables/collectables_manager.h"
#include "metagame/config/dez_configs_updater.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/notifications/dez_notifications_manager.h"
#include "metagame/startup/duri_radi_durozav_controller.h"
#include "platform/notifications/mahjong_notifications_manager.h"
#include "store/purchase/store_loading_screen_controller.h"

namespace Tumbletile
{

void BuildMetaGame()
{
    const auto events = CreatePersistentObject("MetaGameEvents");
    events->Add<DuriRadiDurozavEventsManager>();
    events->Add<DEZConfigsUpdater>();
    events->Add<CollectablesManager>();
    events->Add<DezNotificationsManager>();
    events->Add<MahjongNotificationsManager>();

    // Order -1 puts the overlay beneath canvases of the same layer that have order 0 or more.
    const auto overlay = Kit::Canvas("PurchaseOverlayCanvas", Kit::Layer::SystemDialogs, nullptr, -1);
    // The canvas is made like those of a scene, so it has to be marked to outlive it; otherwise
    // the store loading screen would go with the splash scene.
    Ref<SceneObject>(overlay)->MakePersistent();
    BuildStoreLoadingScreen(overlay);

    const auto root = SceneObject::Create("DuriRadiDurozavController");
    const auto controller = root->Add<DuriRadiDurozavController>();
    Listen(root, MetaGameEvents::Get().openHomeScreen, controller, &DuriRadiDurozavController::OnGoToHome);
    Listen(root, AppTime::Get()->dayChangedTimeEvent, controller, &DuriRadiDurozavController::OnDayChanged);
}

}
