#pragma once

#include "platform/cross_promotion/icon_pop.h"
#include "platform/cross_promotion/icons_panel/ui_more_games_icons_panel_factory.h"

namespace Tumbletile
{

/// Pops the more-games row in, from its last game to its first, and out again.
class UiMoreGamesIconsPanelAnimations final : public Component
{
public:
    struct Wiring
    {
        Ref<UiMoreGamesIconsPanelFactory> factory;
        Ref<SceneObject> content;
        Ref<Ui::ScrollView> scrollView;
        /// These take taps only while the panel is open.
        std::vector<Ref<Ui::Image>> toggleInteractionImages;
        bool shouldScrollBackAndforth = true;
        IconPop pop = {};
    };

    explicit UiMoreGamesIconsPanelAnimations(Wiring wiring) : _ui(std::move(wiring)) {}

    void Open(bool ignoreTimeScale);
    void OpenImmediately();
    void Close(bool ignoreTimeScale);
    void CloseImmediately();

private:
    void ScrollToStart();
    void SetInteraction(bool on);

    Wiring _ui;
};

}
