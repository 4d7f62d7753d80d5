/*
 * Shows and hides the medium rectangle through the ads module, and measures it anew in each late
 * update to keep a panel's bottom clear.
 */
#include "ads/helper/mrec_helper.h"

#include "ads/ads.h"
#include "ads/wrappers/mrec_ad.h"
#include "engine/ui/rect_transform.h"
#include "foundation/utilities/layout_extensions.h"

namespace Tumbletile
{
namespace
{

MrecAd* Mrec()
{
    const auto ads = Ads::UnsafeInstance();
    return ads ? ads->Mrec() : nullptr;
}

}

void MrecHelper::ShowOnBottom()
{
    if (Mrec())
        Mrec()->ShowOnBottom();
}

void MrecHelper::Hide()
{
    if (Mrec())
        Mrec()->Hide();
}

void MrecClearance::OnLateUpdate()
{
    auto& rect = Ui::RectTransform::Of(*Owner());
    const float pixelsPerUnit = Owner()->Root()->WorldScale().y;
    // The ad is measured in pixels and the offset in layout units: 500 pixels at a root scale of 2
    // need 250 units.
    const float room = Mrec() && Mrec()->IsAvailable() ? Mrec()->SizeInPixels().y / pixelsPerUnit : 0;
    // Differences of one unit or less leave the layout untouched.
    if (std::abs(rect.OffsetMin().y - room) > 1)
        SetBottom(rect, room);
}

}
