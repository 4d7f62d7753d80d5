/*
 * Keeps a challenge button's countdown, token badge, lock and offline mark, and asks the column's
 * manager for a place. Whether the button should show (`_iShouldBeActiveNow`) is kept apart from
 * whether it does (its owner's active state), because a wanted button may have to wait for room.
 * Lock and connection both bear on whether it can be tapped, and the lock wins.
 */
#include "challenges/core/challenge_show_button.h"

#include "challenges/core/base_challenge_controller.h"
#include "challenges/core/base_challenge_properties.h"
#include "challenges/core/button_screen_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/logging/debug.h"
#include "metagame/clock/app_time.h"
#include "runtime/format.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

void ChallengeShowButton::Initialise(Ref<BaseChallengeController> baseChallenge,
                                     Ref<ButtonScreenManager> buttonScreenManager, int buttonPriority)
{
    _challengeController = std::move(baseChallenge);
    _buttonScreenManager = std::move(buttonScreenManager);
    _buttonPriority = buttonPriority;
    for (const auto& button : {_parts.openButton, _parts.lockIconButton})
    {
        if (button)
            button->OnClick.Add(this, &ChallengeShowButton::OnClick);
    }
    ChangeTokensHeld(0);
    // Gives the starting state without waiting for a first change of status. It reads the
    // controller, so that has to be set by now.
    ChangeConnectivityStatus(AppTime::Get()->OnlineTimeConnected());
    AppTime::Get()->RegisterToOnlineAppTimeStatusChange(this);
}

void ChallengeShowButton::OnEnable()
{
    // Enabling may come before Initialise, hence the check of the controller.
    if (_parts.lockIcon && _challengeController)
        ShowLock();
}

void ChallengeShowButton::OnDestroy()
{
    AppTime::Get()->RemoveFromOnlineAppTimeStatusChange(this);
}

void ChallengeShowButton::OnFixedUpdate()
{
    if (_challengeController && _parts.timeRemainingText)
        _parts.timeRemainingText->SetText(_challengeController->TimeRemainingString());
}

void ChallengeShowButton::ShowLock()
{
    const bool isLocked = _challengeController->IsLocked();
    _parts.openButton->SetInteractable(!isLocked);
    _parts.lockIcon->SetActive(isLocked);
    if (_parts.lockIconButton)
        _parts.lockIconButton->Owner()->SetActive(isLocked);
    // Has to follow the lock: an unlocked button was just made interactable above, and when
    // offline this turns it off again.
    HasInternetConnection(_challengeController->HasConnection());
}

void ChallengeShowButton::ChangeConnectivityStatus(bool status)
{
    if (!_challengeController->GetProperties()->requireInternet)
        return HasInternetConnection(true);
    HasInternetConnection(status);
    Debug::Log(Format("{0} changed connectivity status to {1}", _challengeController->Owner()->Name(), status));
}

void ChallengeShowButton::HasInternetConnection(bool isConnected)
{
    // Without an offline mark the connection does not change whether the button can be tapped;
    // OnClick still checks it.
    if (!_parts.noWifi)
        return;
    _parts.noWifi->SetActive(!isConnected);
    // A returning connection must not make a locked challenge's button tappable.
    if (!_challengeController->IsLocked())
        _parts.openButton->SetInteractable(isConnected);
}

void ChallengeShowButton::EnableOnScreen(bool ignoreRestrictions)
{
    // Skipped only if the button is both wanted and showing. One that still waits for room asks
    // again.
    if (!ignoreRestrictions && Owner()->ActiveSelf() && _iShouldBeActiveNow)
        return;
    _iShouldBeActiveNow = true;
    _buttonScreenManager->TryToEnableDisabled(this);
}

void ChallengeShowButton::DisableOnScreen(bool ignoreRestrictions)
{
    // A button that waits unseen is still withdrawn, since its flag is set.
    if (!ignoreRestrictions && !Owner()->ActiveSelf() && !_iShouldBeActiveNow)
        return;
    _iShouldBeActiveNow = false;
    Owner()->SetActive(false);
    // Comes last, so that the manager finds the flag cleared and the place free.
    _buttonScreenManager->TryToEnableDisabled(this);
}

void ChallengeShowButton::OnClick()
{
    DezAudioManager::Get()->PopupOpenButtonPressed();
    // The lock's button leads here too, so the controller also gets the taps on a locked
    // challenge.
    if (_challengeController->HasConnection())
        _challengeController->OnShowButtonClick();
}

void ChallengeShowButton::ChangeTokensHeld(int tokens)
{
    if (!_parts.amountObtainedText)
        return;
    _parts.amountObtainedText->SetText(ToText(tokens));
    _parts.amountObtainedText->Owner()->Parent()->SetActive(tokens > 0);
}

Sprite ChallengeShowButton::GetButtonIcon() const
{
    return _parts.buttonIcon->GetSprite();
}

}
