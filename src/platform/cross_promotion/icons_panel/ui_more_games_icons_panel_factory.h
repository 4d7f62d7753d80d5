#pragma once

#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"
#include "platform/cross_promotion/icons_panel/ui_more_games_app_icon_button.h"

namespace Tumbletile
{

/// Makes, holds and sizes the buttons of the more-games row.
class UiMoreGamesIconsPanelFactory final : public Component
{
public:
    struct Wiring
    {
        Template<UiMoreGamesAppIconButton> templateIconButton;
        Ref<Ui::ScrollView> scrollView;
        Color fontColor = Color::Hex(0x000000);
    };

    explicit UiMoreGamesIconsPanelFactory(Wiring wiring) : _ui(std::move(wiring)) {}

    /// Replaces the earlier buttons with one for each promoted game.
    void Initialize();
    /// Has an effect only once.
    void CalculateAndSetButtonsSize();

    const std::vector<Ref<UiMoreGamesAppIconButton>>& Buttons() const { return _buttons; }

private:
    Wiring _ui;
    std::vector<Ref<UiMoreGamesAppIconButton>> _buttons;
    bool _hasButtonSizeBeenSet = false;
};

}
