#pragma once

#include "engine/scene/template.h"
#include "platform/cross_promotion/mini_store/ui_mini_store_app_icon_button.h"

namespace Tumbletile
{

/// Makes and holds the mini store's buttons.
class UiMiniStoreIconsPanelFactory final : public Component
{
public:
    /// More games than this scroll, or fold away with `useExpandMethod`.
    static constexpr int MaxInRow = 9;

    struct Wiring
    {
        Template<UiMiniStoreAppIconButton> templateIconButton;
        Ref<SceneObject> content;
        Ref<SceneObject> contentLandscape;
        bool useExpandMethod = false;
    };

    explicit UiMiniStoreIconsPanelFactory(Wiring wiring) : _ui(std::move(wiring)) {}

    /// Replaces the earlier buttons.
    void Initialize(int amount);

    const std::vector<Ref<UiMiniStoreAppIconButton>>& Buttons() const { return _buttons; }
    bool UsesExpandMethod() const { return _ui.useExpandMethod; }
    /// Whether the buttons are in the scrolling row, and not in the grid.
    bool Scrolls() const { return _scrolls; }

private:
    Wiring _ui;
    std::vector<Ref<UiMiniStoreAppIconButton>> _buttons;
    bool _scrolls = false;
};

}
