/*
 * Starts the filling when its object starts, and lets the panel ask whether it is done. The
 * panel's opening also passes through here to size the buttons, which has no effect until they
 * exist.
 */
#pragma once

#include "platform/cross_promotion/icons_panel/ui_more_games_icons_panel_animations.h"
#include "runtime/task.h"

namespace Tumbletile
{

/// Fills the more-games row once, as soon as cross-promotion is ready.
class UiMoreGamesIconsPanelInitializer final : public Component
{
public:
    using Operation = UiMoreGamesAppIconButton::ClickOperationType;

    struct Wiring
    {
        Ref<UiMoreGamesIconsPanelFactory> factory;
        /// For the games that are not installed.
        Operation defaultOperationType;
        bool iconsWithShadow = true;
    };

    Event<> OnInitialize;

    explicit UiMoreGamesIconsPanelInitializer(Wiring wiring) : _ui(std::move(wiring)) {}

    // Turns true just before OnInitialize is raised. A listener that subscribes after that must
    // ask here, as the filling runs once.
    bool IsInitialized() const { return _isInitialized; }
    Operation ClickOperationType() const { return _ui.defaultOperationType; }
    bool IconsWithShadow() const { return _ui.iconsWithShadow; }
    void UpdateView() { _ui.factory->CalculateAndSetButtonsSize(); }

    void OnStart() override { StartRoutine(Fill()); }

private:
    Task<> Fill();

    Wiring _ui;
    bool _isInitialized = false;
};

}
