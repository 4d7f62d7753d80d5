/*
 * Lists the work that follows the load of the first scene, as callbacks to be run in this order.
 * None of them runs while the list is filled; a hook's place here is its place at start-up, with
 * the lasting objects ahead of the bus listeners.
 */
#include "app/startup/phases.h"

#include "analytics/attribution/apps_flyer_manager.h"
#include "analytics/providers/facebook_manager.h"
#include "analytics/skarvet/skarvet_mainlib_initializer.h"
#include "app/wiring/storage_notices.h"
#include "app/wiring/store.h"
#include "app_core/backend/firebase_core.h"
#include "debug/console/debug_console_manager.h"
#include "debug/test_device/debug_menu_main_lib_initializer.h"
#include "foundation/threading/thread_manager.h"
#include "metagame/palette/color_palette_controller.h"
#include "platform/status_bar/status_bar.h"
#include "platform/support/zen_desk_manager.h"

namespace Tumbletile
{

Startup::Hooks HooksAfterFirstScene()
{
    Startup::Hooks hooks;

    // Objects that outlive the scenes.
    hooks.push_back(ThreadManager::InitializeAfterSceneLoad);
    hooks.push_back(FirebaseCore::AfterSceneLoad);
    hooks.push_back(ConnectStorageNotices);
    hooks.push_back(CreateUserProfile);
    hooks.push_back(DebugMenuMainLibInitializer::Initialize);
    hooks.push_back(DebugConsoleManager::Initialize);
    hooks.push_back(ColorPaletteController::Initialize);
    hooks.push_back(StatusBar::Initialize);
    hooks.push_back(ZenDeskManager::Initialise);
    hooks.push_back(AppsFlyerManager::Init);
    // Initialize is a member function, so it needs a lambda; the instance is looked up when the
    // hook runs, not when the list is built.
    hooks.push_back([] { FacebookManager::Instance().Initialize(); });

    // Listeners on the buses.
    hooks.push_back(SkarvetMainlibInitializer::AfterSceneLoad);

    return hooks;
}

}
