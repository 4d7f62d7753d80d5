#pragma once

#include "platform/cross_promotion/mini_store/ui_mini_store_icons_panel_layout.h"
#include "runtime/task.h"

namespace Tumbletile
{

/// Fills the mini store once, as soon as cross-promotion has games to show.
class UiMiniStoreIconsPanelInitializer final : public Component
{
public:
    /// The most games shown in portrait.
    static constexpr std::size_t MaxApps = 6;

    struct Wiring
    {
        Ref<UiMiniStoreIconsPanelFactory> factory;
        Ref<UiMiniStoreIconsPanelLayout> layout;
    };

    Event<> OnInitialize;
    Event<UiMiniStoreAppIconButton&> OnIconClicked;

    explicit UiMiniStoreIconsPanelInitializer(Wiring wiring) : _ui(std::move(wiring)) {}

    bool IsInitialized() const { return _isInitialized; }

    void OnStart() override { StartRoutine(Fill()); }

private:
    Task<> Fill();

    Wiring _ui;
    bool _isInitialized = false;
};

}
