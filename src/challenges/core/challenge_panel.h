#pragma once

#include "ads/bans/ad_visibility_ban_manager.h"
#include "metagame/popups/popup.h"
#include "ui_toolkit/panels/panel_with_background.h"

namespace Tumbletile
{

class BaseChallengeController;

namespace Ui
{
class Button;
class Label;
}

/// What a challenge's three popups share: the countdown, the ban on banners, and the word to the popup queue when one
/// has closed.
class ChallengePanel : public PanelWithBackground, public IPopup
{
public:
    struct Parts
    {
        PanelSetup panel;
        Ref<Ui::Label> timeRemainingText = {};
        /// Both close it.
        Ref<Ui::Button> closeButton = {};
        Ref<Ui::Button> continueButton = {};
    };

    static constexpr float AnimationDuration = 0.3f;

    virtual void Initialise(Ref<BaseChallengeController> baseChallenge);

    /// From the start of its opening to the end of its closing.
    bool IsShowing() const { return _state != State::Closed; }

    void OnFixedUpdate() override;

protected:
    /// The challenge's `AdBansName` and the suffix make the reason of the ad ban.
    ChallengePanel(Parts parts, std::string banSuffix);

    /// Opens it as the popup queue's active popup. A panel that tells the queue of its close opens so, also when its
    /// button opened it: otherwise a popup that the queue opened meanwhile, as at midnight, would count as closed when
    /// this one closes, and the next would open over it.
    void OpenAsPopup(Callback onOpened, float duration = DefaultDuration);
    void Open(float duration, Callback onOpened);

    /// Unless forced, it does nothing to a panel that is closed or closing, so the queue is told once.
    void Close(bool instant, Callback onClosed, bool force = false);
    virtual void OnCloseButton() = 0;

    Ref<BaseChallengeController> _challengeController;

private:
    enum class State
    {
        Closed,
        Open,
        Closing,
    };

    void ShowTimeRemaining() const;

    Parts _parts;
    std::string _banSuffix;
    AdVisibilityBan _popupOnScreenBan{""};
    State _state = State::Closed;
};

}
