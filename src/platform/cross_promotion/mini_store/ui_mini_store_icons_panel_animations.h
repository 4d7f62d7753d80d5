/*
 * Declares the component that animates the mini store, working on the buttons that the factory
 * holds at the time of each call. Because the list is read afresh, the factory may replace its
 * buttons between calls.
 */
#pragma once

#include "platform/cross_promotion/icon_pop.h"
#include "platform/cross_promotion/mini_store/ui_mini_store_icons_panel_factory.h"

namespace Tumbletile
{

/// Pops the mini store and its buttons in and out.
class UiMiniStoreIconsPanelAnimations final : public Component
{
public:
    struct Wiring
    {
        Ref<UiMiniStoreIconsPanelFactory> factory;
        Ref<SceneObject> container;
        Ref<SceneObject> background;
        IconPop pop = {};
    };

    Event<> OnCloseAnimationFinish;

    explicit UiMiniStoreIconsPanelAnimations(Wiring wiring) : _ui(std::move(wiring)) {}

    void Open(bool ignoreTimeScale);
    void OpenImmediately();
    void Close(bool ignoreTimeScale);
    /// Does not raise `OnCloseAnimationFinish`.
    void CloseImmediately();
    /// `x` counts from 1.
    void OpenButtonsFromXandAbove(int x);
    // Hides the buttons at once, without a tween. An x above the button count does nothing, while
    // an x below 1 gives a negative index, which at() rejects with an exception.
    void CloseButtonsFromXandAbove(int x);
    void SetBackground(bool active) { _ui.background->SetActive(active); }

private:
    int ButtonCount() const { return static_cast<int>(_ui.factory->Buttons().size()); }
    void PopButtonsIn(int first, int end, float delay, bool ignoreTimeScale);

    Wiring _ui;
};

}
