#pragma once

#include "engine/scene/component.h"

namespace Tumbletile
{

/// These play a button's sound if the game has an audio manager.
void PlayActionButtonSound();
void PlayCloseButtonSound();
void PlayPopupOpenButtonSound();

/// Gives the button on its object a click sound. Destroying it takes all of that button's click listeners with it.
class ButtonSound : public Component
{
public:
    explicit ButtonSound(void (*play)()) : _play(play) {}

    void OnCreate() override;
    void OnDestroy() override;

private:
    void (*_play)();
};

/// The sound that the kit's buttons have by themselves.
class ActionButtonSound final : public ButtonSound
{
public:
    ActionButtonSound() : ButtonSound(PlayActionButtonSound) {}
};

/// For a button that closes something.
class CloseButtonSound final : public ButtonSound
{
public:
    CloseButtonSound() : ButtonSound(PlayCloseButtonSound) {}
};

/// For a button that opens a popup.
class PopupOpenButtonSound final : public ButtonSound
{
public:
    PopupOpenButtonSound() : ButtonSound(PlayPopupOpenButtonSound) {}
};

}
