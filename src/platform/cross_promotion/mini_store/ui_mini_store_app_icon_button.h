#pragma once

#include "engine/ui/node.h"
#include "platform/cross_promotion/cross_promo_analytics_helper.h"
#include "platform/cross_promotion/game_entry.h"

namespace Tumbletile
{

class UiMiniStoreIconsPanel;

/// One game in the mini store.
class UiMiniStoreAppIconButton final : public Component,
                                       public ICrossPromoMediaResolver,
                                       public ICrossPromoLocationDefiner
{
public:
    enum class ClickOperationType
    {
        ExternalStore,
        RunApp,
    };

    struct Wiring
    {
        Ref<Ui::Button> button;
        Ref<Ui::Image> icon;
        Ref<Ui::Label> appName;
    };

    Event<UiMiniStoreAppIconButton&> OnButtonClicked;

    explicit UiMiniStoreAppIconButton(Wiring wiring) : _ui(std::move(wiring)) {}

    CrossPromoMediaTypes CrossPromoMedia() const override { return CrossPromoMediaTypes::MiniStorePainelIcons; }
    std::string LocationName() const override { return "MiniStorePanelIcons"; }

    /// From now on the button shows and reports its game at each opening of the enclosing store.
    void Initialize(GameEntry appData);
    void SetOpenMethod(ClickOperationType operation) { _clickOperationType = operation; }
    /// Shares that height between the icon and the name.
    void ChangeTextSize(float height);
    void Show() { Owner()->SetActive(true); }
    void Hide();

private:
    const std::string& ReportedId() const;
    void DispatchImpression();
    void UpdateView();
    void OnClick();

    Wiring _ui;
    GameEntry _appData;
    ClickOperationType _clickOperationType = ClickOperationType::ExternalStore;
    Ref<UiMiniStoreIconsPanel> _panel;
};

}
