/*
 * Builds the VIP popups once and opens them on request. `SetupUI` must run before either show
 * method, since both dereference the references it fills.
 */
#include "store/vip/vip_ui.h"

#include "store/vip/views/vip_full_popup_view.h"
#include "store/vip/views/vip_granted_view.h"
#include "store/vip/views/vip_promotional_view.h"
#include "store/vip/vip_data.h"

namespace Tumbletile
{

namespace
{

template <class View>
Ref<View> CreateView(const Template<View>& viewTemplate, const VipViewContext& context)
{
    const Ref<View> view = Instantiate(viewTemplate, nullptr);
    // Without this the popup would go with the scene in which it was made, and the kept references
    // would turn null.
    view->Owner()->MakePersistent();
    view->Setup(context);
    return view;
}

}

void VipUi::SetupUI(const VipData& vipData, const VipViewContext& context)
{
    _fullVipView = CreateView(vipData.vipFullPopupView, context);
    _vipPromoPopup = CreateView(vipData.vipPromotionalView, context);
    // No reference is kept, as nothing here opens this one.
    CreateView(vipData.vipGrantedView, context);
}

void VipUi::ShowFullVipView(std::function<void()> onCloseCallback)
{
    _fullVipView->Show(std::move(onCloseCallback));
}

void VipUi::ShowPromoView()
{
    _vipPromoPopup->Show({});
}

}
