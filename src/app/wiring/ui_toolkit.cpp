#include "app/wiring/ui_toolkit.h"

#include "foundation/events/game_event_listener.h"
#include "foundation/singletons/instance_slot.h"
#include "kit/canvases.h"
#include "level_hud/effects/krl_sounds_configuration.h"
#include "metagame/config/game_configuration.h"
#include "metagame/events/meta_game_events.h"
#include "ui_toolkit/audio/dez_audio_manager.h"
#include "ui_toolkit/footer/banner_height_supplier.h"
#include "ui_toolkit/haptics/haptics_manager.h"
#include "ui_toolkit/messages/black_notification_system.h"
#include "ui_toolkit/messages/generic_message_popup.h"
#include "ui_toolkit/modals/back_button_controller.h"
#include "ui_toolkit/modals/modals_controller.h"
#include "ui_toolkit/pool/pool_manager.h"
#include "ui_toolkit/settings/settings_modal.h"
#include "ui_toolkit/settings/settings_template.h"

namespace Tumbletile
{

namespace
{

/// Over the popups and tutorials, from any of which a window can be opened.
constexpr int WindowsOffset = 500;

/// Over the pause panel, from which the settings are opened.
constexpr int SettingsOffset = 800;

void BuildSettings()
{
    const Ui::Node canvas = Kit::Canvas("SettingsCanvas", Kit::Layer::Popups, {}, SettingsOffset);
    canvas->MakePersistent();
    const Ref<SettingsModal> settings = BuildSettingsModal(canvas, GameConfiguration::Get().settingsEntries.Get());
    Listen(canvas, MetaGameEvents::Get().onShowSettings, settings, &SettingsModal::Show);
    Listen(canvas, MetaGameEvents::Get().onCloseSettings, settings, &SettingsModal::Hide);
}

void BuildWindows()
{
    const Ui::Node canvas = Kit::Canvas("WindowsCanvas", Kit::Layer::Tutorial, {}, WindowsOffset);
    canvas->MakePersistent();
    MetaGameEvents& events = MetaGameEvents::Get();

    Listen(canvas, events.onShowGenericModal, BuildGenericMessagePopup(canvas), &GenericMessagePopup::EnablePanel);
    canvas.Add<ModalsController>(
        {.confirmationPromptTemplate = BuildConfirmationPrompt, .modalsParent = canvas.Child("Modals")});
    BuildBlackNotificationSystem(canvas);
}

}

void CreateUiToolkit()
{
    KRLSoundsConfiguration::Load();
    BuildAudioManager();
    CreatePersistentObject("HapticsManager")->Add<HapticsManager>();
    PoolManager::CreatePoolManager();
    BackButtonController::Create();
    BannerHeightSupplier::Inject();
    Instantiate(BuildSettings);
    Instantiate(BuildWindows);
}

}
