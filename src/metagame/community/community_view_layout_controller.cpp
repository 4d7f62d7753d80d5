/*
 * Fits content between two bars by turning their screen edges into offsets, measured at the end of
 * the frame in which it was enabled or the footer's height changed.
 */
#include "metagame/community/community_view_layout_controller.h"

#include "engine/scene/waits.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "ui_toolkit/footer/banner_height_provider.h"

#include <algorithm>

namespace Tumbletile
{

void CommunityViewLayoutController::LayoutCommunityView()
{
    const Ui::RectTransform& page = *_ui.content->ParentRect();
    const Rect area = page.LocalRect();
    const Rect topBar = _ui.topBar->ScreenRect();
    const Rect bottomBar = _ui.bottomBar->ScreenRect();
    const float top = page.ScreenToLocal({0, topBar.y}).y - (area.y + area.height);
    const float bottom = page.ScreenToLocal({0, bottomBar.y + bottomBar.height}).y - area.y;
    // With a page from -500 to 500, a top bar reaching down to 400 and a bottom bar reaching up to
    // -380 give offsets of -100 and 120. The clamps keep the content inside the page when a bar
    // lies beyond its edge.
    _ui.content->SetOffsets({0, std::max(bottom, 0.0f)}, {0, std::min(top, 0.0f)});
}

void CommunityViewLayoutController::OnEnable()
{
    LayoutCommunityViewCallback();
    BannerHeightProvider::OnFooterHeightChanged().Add(this,
                                                      &CommunityViewLayoutController::LayoutCommunityViewCallback);
}

void CommunityViewLayoutController::OnDisable()
{
    BannerHeightProvider::OnFooterHeightChanged().RemoveAll(this);
}

void CommunityViewLayoutController::LayoutCommunityViewCallback()
{
    StartRoutine(LayoutAtEndOfFrame());
}

Task<> CommunityViewLayoutController::LayoutAtEndOfFrame()
{
    co_await EndOfFrame();
    LayoutCommunityView();
}

}
