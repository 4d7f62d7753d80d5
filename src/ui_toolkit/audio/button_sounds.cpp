/*
 * Plays a button's sound through the current audio manager, or nothing without one. ButtonSound
 * hooks such a function to its button's click.
 */
#include "ui_toolkit/audio/button_sounds.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

void PlayActionButtonSound()
{
    if (const auto audio = AudioManagerBase::Get())
        audio->ActionButtonPressed();
}

void PlayCloseButtonSound()
{
    if (const auto audio = AudioManagerBase::Get())
        audio->CloseButtonPressed();
}

void PlayPopupOpenButtonSound()
{
    if (const auto audio = DezAudioManager::Get())
        audio->PopupOpenButtonPressed();
}

void ButtonSound::OnCreate()
{
    Owner()->Get<Ui::Button>()->OnClick.Add(_play);
}

void ButtonSound::OnDestroy()
{
    // Unlike in OnCreate, the button may be missing here.
    if (const auto button = Owner()->Get<Ui::Button>())
        button->OnClick.Clear();
}

}
