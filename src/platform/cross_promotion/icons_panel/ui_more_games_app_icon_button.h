#pragma once

#include "engine/ui/node.h"
#include "platform/cross_promotion/cross_promo_analytics_helper.h"
#include "platform/cross_promotion/game_entry.h"

namespace Tumbletile
{

class UiMoreGamesIconsPanel;

/// One game in the more-games row.
class UiMoreGamesAppIconButton final : public Component,
                                       public ICrossPromoMediaResolver,
                                       public ICrossPromoLocationDefiner
{
public:
    enum class ClickOperationType
    {
        None,
        ExternalStore,
        RunApp,
        MiniStore,
    };

    struct Wiring
    {
        Ref<Ui::Button> button;
        Ref<Ui::RectTransform> gameIconParent;
        Ref<Ui::Image> icon;
        Ref<Ui::Image> shadow;
        Ref<Ui::Label> appName;
        /// The name's smallest and largest size at the reference height.
        Vector2 minMaxFontSize;
    };

    explicit UiMoreGamesAppIconButton(Wiring wiring) : _ui(std::move(wiring)) {}

    CrossPromoMediaTypes CrossPromoMedia() const override { return CrossPromoMediaTypes::MoreGamesPanelIcons; }
    std::string LocationName() const override { return "MoreGamesPanelIcons"; }

    /// From now on the button shows and reports its game at each opening of the enclosing panel.
    void Initialize(GameEntry appData);
    void SetOpenMethod(ClickOperationType operation) { _clickOperationType = operation; }
    void SetSizeScale(float factor);
    void SetShadow(bool on);
    void SetFontColor(Color color) { _ui.appName->SetColor(color); }
    void Show() { Owner()->SetActive(true); }
    void Hide();

private:
    void DispatchImpression();
    void UpdateView();
    void OnClick();

    Wiring _ui;
    GameEntry _appData;
    ClickOperationType _clickOperationType = ClickOperationType::None;
    Ref<UiMoreGamesIconsPanel> _panel;
};

}
