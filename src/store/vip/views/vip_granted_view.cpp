/*
 * Opens itself when a subscription is newly granted, and announces its closing through the
 * mediator.
 */
#include "store/vip/views/vip_granted_view.h"

#include "foundation/mediator/mediator_locator.h"
#include "foundation/mediator/vip_events.h"
#include "store/vip/vip.h"

namespace Tumbletile
{

void VipGrantedView::Setup(const VipViewContext& context)
{
    _backButton->OnClick.Add(this, &VipGrantedView::OnBack);
    context.vip.OnVipGranted.Add(this, [this](const std::string&, bool isRestore) {
        // A restored subscription brings no thanks.
        if (!isRestore)
            Show({});
    });
}

void VipGrantedView::OnBack()
{
    Hide(false);
    // Raised as the fade-out starts, so listeners run while the popup is still visible.
    MediatorLocator::ResolveOrRegister<IVipEvent>().Raise(VipGrantedViewClosedEvent());
}

}
