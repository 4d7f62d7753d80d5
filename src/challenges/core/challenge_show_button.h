#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "metagame/clock/connectable.h"

namespace Tumbletile
{

class BaseChallengeController;
class ButtonScreenManager;

namespace Ui
{
class Button;
class Image;
class Label;
}

/// A challenge's button on the home or the results screen. Its controller makes it. A challenge that shows no more than
/// an icon and a countdown needs no subclass.
class ChallengeShowButton : public Component, public IConnectable
{
public:
    struct Parts
    {
        Ref<Ui::Image> buttonIcon;
        Ref<Ui::Button> openButton;
        Ref<Ui::Label> timeRemainingText = {};
        /// Its parent is the badge, which is hidden at zero.
        Ref<Ui::Label> amountObtainedText = {};
        Ref<SceneObject> lockIcon = {};
        Ref<Ui::Button> lockIconButton = {};
        Ref<SceneObject> noWifi = {};
    };

    explicit ChallengeShowButton(Parts parts) : _parts(std::move(parts)) {}

    virtual void Initialise(Ref<BaseChallengeController> baseChallenge, Ref<ButtonScreenManager> buttonScreenManager,
                            int buttonPriority);

    /// Asks for a place in its column, and gives it up. The column decides what shows.
    virtual void EnableOnScreen(bool ignoreRestrictions);
    void DisableOnScreen(bool ignoreRestrictions);
    bool IShouldBeActiveNow() const { return _iShouldBeActiveNow; }

    /// The lowest stands first.
    virtual int GetViewPriority() const { return _buttonPriority; }
    Sprite GetButtonIcon() const;

    void ChangeConnectivityStatus(bool status) final;
    virtual void HasInternetConnection(bool isConnected);

    void OnEnable() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

protected:
    virtual void OnClick();
    void ChangeTokensHeld(int tokens);

    Parts _parts;
    Ref<BaseChallengeController> _challengeController;
    Ref<ButtonScreenManager> _buttonScreenManager;
    bool _iShouldBeActiveNow = false;

private:
    void ShowLock();

    int _buttonPriority = 0;
};

}
