/*
 * Shows and hides the row by scaling its content, and switches taps on or off as each move begins.
 * An animated opening also pops in the factory's buttons one after another while the view scrolls
 * back to its start.
 */
#include "platform/cross_promotion/icons_panel/ui_more_games_icons_panel_animations.h"

#include "engine/input/input.h"
#include "engine/tween/tweens.h"

namespace Tumbletile
{

void UiMoreGamesIconsPanelAnimations::Open(bool ignoreTimeScale)
{
    SetInteraction(true);
    if (_ui.shouldScrollBackAndforth)
        ScrollToStart();
    _ui.pop.In(_ui.content, ignoreTimeScale);

    float delay = _ui.pop.delayOpen;
    // With the default times and three games, the last starts at 0.4 s, the middle one at 0.55 s
    // and the first at 0.7 s.
    for (auto button = _ui.factory->Buttons().rbegin(); button != _ui.factory->Buttons().rend(); ++button)
    {
        _ui.pop.In((*button)->Owner(), ignoreTimeScale, delay);
        delay += _ui.pop.delayBetweenIcons;
    }
}

void UiMoreGamesIconsPanelAnimations::OpenImmediately()
{
    SetInteraction(true);
    IconPop::SetScale(_ui.content, 1);
}

void UiMoreGamesIconsPanelAnimations::Close(bool ignoreTimeScale)
{
    SetInteraction(false);
    _ui.pop.Out(_ui.content, ignoreTimeScale);
}

void UiMoreGamesIconsPanelAnimations::CloseImmediately()
{
    SetInteraction(false);
    IconPop::SetScale(_ui.content, 0);
}

void UiMoreGamesIconsPanelAnimations::ScrollToStart()
{
    const auto scroll = [view = _ui.scrollView](float position) {
        // A finger on the screen takes over.
        if (Input::TouchCount() == 0)
            view->SetHorizontalNormalizedPosition(position);
    };
    // One icon interval for each game, 0.45 s for three by default, keeps the scroll in pace with
    // the icons.
    const float seconds = _ui.pop.delayBetweenIcons * static_cast<float>(_ui.factory->Buttons().size());
    // An earlier scroll must end first, or both would set the position.
    Tweens::Kill(_ui.scrollView);
    _ui.scrollView->SetHorizontalNormalizedPosition(1);
    Tweens::Value(_ui.scrollView, 1.0f, 0, seconds, scroll).SetDelay(_ui.pop.delayOpen);
}

void UiMoreGamesIconsPanelAnimations::SetInteraction(bool on)
{
    for (const Ref<Ui::Image>& image : _ui.toggleInteractionImages)
        image->SetRaycastTarget(on);
}

}
