/*
 * Builds the store's VIP row and keeps its button in step with the player's status. The status
 * arrives in two ways: an event while the row exists, and a request each time the row is enabled.
 * Both end in ShowStatus, which leaves one of the two buttons active.
 */
#include "store/vip/views/vip_store_entry.h"

#include "analytics/api/analytics_enums.h"
#include "foundation/mediator/mediator_locator.h"
#include "foundation/mediator/vip_events.h"
#include "kit/kit.h"
#include "store/vip/vip.h"

namespace Tumbletile
{

void VipStoreEntry::OnCreate()
{
    _ui.joinButton->OnClick.Add(
        [] { Vip::Instance()->TryShowFullVipPopup(Analytics::VIPOpenSource::Button, true, {}); });
    _ui.manageButton->OnClick.Add(Vip::OpenManageSubscription);
    MediatorLocator::ResolveOrRegister<IVipEvent>().Subscribe<VipStatusChangedEvent>(
        this, [this](const VipStatusChangedEvent& status) { ShowStatus(status.value); });
}

void VipStoreEntry::OnEnable()
{
    // Asks for the status instead of waiting for the next change, so the row is right as soon as
    // it appears.
    const auto status = MediatorLocator::ResolveOrRegister<IVipEvent>().TryRequest<VipStatusRequest>();
    // No answer counts as not being a VIP, which shows the join button.
    ShowStatus(status && status->value);
}

void VipStoreEntry::ShowStatus(bool isVip) const
{
    _ui.joinButton->Owner()->SetActive(!isVip);
    _ui.manageButton->Owner()->SetActive(isVip);
}

Ref<VipStoreEntry> BuildVipStoreEntry(Ui::Node parent)
{
    const Ui::Node slab = Kit::Panel(parent, Tone::Gold).Named("VipEntry");
    Kit::Icon(slab, "icons/crown", 150);
    const Ui::Node texts = slab.Column().Grow();
    Kit::LabelOptions line = {
        .size = 58, .outline = Kit::ShadesOf(Tone::Gold).edge, .align = TextAlign::Left, .wrap = false};
    Kit::Label(texts, Localized("vip_entry", "VIP club"), line);
    // The same options serve both lines; only the size changes for the second.
    line.size = 42;
    Kit::Label(texts, Localized("vip_entry_text", "Play without ads"), line);

    const Kit::ButtonOptions button = {.size = {290, 124}};
    // Both buttons are built side by side in the slab, and ShowStatus later switches one off.
    return slab.Add<VipStoreEntry>({
        .joinButton = Kit::Button(slab, "VipJoin", Tone::Go, Localized("vip_join", "Join"), button),
        .manageButton = Kit::Button(slab, "VipManage", Tone::Calm, Localized("vip_manage", "Manage"), button),
    });
}

}
