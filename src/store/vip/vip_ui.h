#pragma once

#include "runtime/ref.h"

#include <functional>
#include <string>

namespace Tumbletile
{

class IMarket;
class Vip;
class VipFullPopupView;
class VipPromotionalView;
struct VipData;

/// What each VIP popup is set up with.
struct VipViewContext
{
    Vip& vip;
    IMarket& market;
    std::string termsLink;
    std::string privacyLink;
};

/// The popups, as the VIP module sees them.
class IVipUi
{
public:
    virtual ~IVipUi() = default;

    virtual void SetupUI(const VipData& vipData, const VipViewContext& context) = 0;
    virtual void ShowFullVipView(std::function<void()> onCloseCallback) = 0;
    virtual void ShowPromoView() = 0;
};

/// Makes the three popups from their templates. They outlive the scenes.
class VipUi final : public IVipUi
{
public:
    void SetupUI(const VipData& vipData, const VipViewContext& context) override;
    void ShowFullVipView(std::function<void()> onCloseCallback) override;
    void ShowPromoView() override;

private:
    Ref<VipFullPopupView> _fullVipView;
    Ref<VipPromotionalView> _vipPromoPopup;
};

}
