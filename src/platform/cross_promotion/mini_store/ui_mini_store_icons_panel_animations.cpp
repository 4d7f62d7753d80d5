/*
 * Shows and hides the mini store by scaling its container and buttons between 0 and 1 and
 * switching the background. Opening first sets each button to scale 0 and then pops in a staggered
 * run of them; the layout uses the same helpers to unfold and fold the later buttons.
 */
#include "platform/cross_promotion/mini_store/ui_mini_store_icons_panel_animations.h"

namespace Tumbletile
{

void UiMiniStoreIconsPanelAnimations::Open(bool ignoreTimeScale)
{
    _ui.pop.In(_ui.container, ignoreTimeScale);
    // Without this reset, buttons left at full scale by an earlier opening would show before their
    // turn, and the folded ones would show at once.
    CloseButtonsFromXandAbove(1);
    const int limit = _ui.factory->UsesExpandMethod() ? UiMiniStoreIconsPanelFactory::MaxInRow : ButtonCount();
    // With the expand method, 12 buttons give 9 pops and leave three at scale 0, while 4 buttons
    // give 4.
    PopButtonsIn(0, std::min(limit, ButtonCount()), _ui.pop.delayOpen, ignoreTimeScale);
    SetBackground(true);
}

void UiMiniStoreIconsPanelAnimations::OpenImmediately()
{
    IconPop::SetScale(_ui.container, 1);
    SetBackground(true);
}

void UiMiniStoreIconsPanelAnimations::Close(bool ignoreTimeScale)
{
    _ui.pop.Out(_ui.container, ignoreTimeScale).SetOwner(this).OnComplete([this] { OnCloseAnimationFinish.Invoke(); });
    SetBackground(false);
}

void UiMiniStoreIconsPanelAnimations::CloseImmediately()
{
    IconPop::SetScale(_ui.container, 0);
    SetBackground(false);
}

void UiMiniStoreIconsPanelAnimations::OpenButtonsFromXandAbove(int x)
{
    PopButtonsIn(x - 1, ButtonCount(), 0, true);
}

void UiMiniStoreIconsPanelAnimations::CloseButtonsFromXandAbove(int x)
{
    for (int index = x - 1; index < ButtonCount(); ++index)
        IconPop::SetScale(_ui.factory->Buttons().at(index)->Owner(), 0);
}

void UiMiniStoreIconsPanelAnimations::PopButtonsIn(int first, int end, float delay, bool ignoreTimeScale)
{
    for (int index = first; index < end; ++index)
    {
        _ui.pop.In(_ui.factory->Buttons().at(index)->Owner(), ignoreTimeScale, delay);
        // Each button starts one step later than the one before, so the third waits delay plus two
        // steps.
        delay += _ui.pop.delayBetweenIcons;
    }
}

}
