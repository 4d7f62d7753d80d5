#pragma once

#include "store/vip/views/vip_view.h"

namespace Tumbletile
{

/// Thanks the player for a new subscription. It shows itself.
class VipGrantedView final : public VipView
{
public:
    struct Wiring
    {
        VipView::Parts view;
        Ref<Ui::Button> backButton;
    };

    explicit VipGrantedView(Wiring wiring) : VipView(wiring.view), _backButton(wiring.backButton) {}

    void Setup(const VipViewContext& context) override;

private:
    void OnBack();

    Ref<Ui::Button> _backButton;
};

}
