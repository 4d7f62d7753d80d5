/*
 * Carries the content of a scroll view from one page to the next and brings it to rest exactly on
 * a page. While a drag lasts, nothing here writes the content's position. When it ends, the pull
 * and the speed choose a page, SettleOn marks it as current, and the late updates glide there
 * until JumpToPage lays out the pages and sets the final position. The dragging and settling flags
 * tell these states apart, and both are false at rest.
 */
#include "engine/ui/page_snapper.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/hierarchy.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tumbletile::Ui
{
namespace
{

constexpr float SettleSeconds = 0.09f;
constexpr float RestingDistance = 1;
constexpr float FlickSpeed = 600;
constexpr float TurningFraction = 0.25f;

}

ScrollView& PageSnapper::View() const
{
    return *Owner()->Get<ScrollView>();
}

int PageSnapper::PageCount() const
{
    return static_cast<int>(ActiveChildRects(*View().Content()->Owner()).size());
}

// Content is moved left to show later pages, so positions are negative: page 2 in a viewport 1000
// wide rests at -2000.
float PageSnapper::RestingPosition() const
{
    return -static_cast<float>(_page) * View().Viewport().Width();
}

void PageSnapper::GoToPage(int page)
{
    if (page < 0 || page >= PageCount())
        return;
    // A slide that takes over from a drag or another slide is part of the same movement, so the
    // start is not raised twice.
    if (!IsMoving())
        OnPageChangeStart.Invoke();
    View().OnEndDrag({});
    SettleOn(page);
}

void PageSnapper::JumpToPage(int page)
{
    // With no pages the upper bound would be -1, so it is raised to 0 and the current page becomes
    // 0.
    _page = Math::ClampInt(page, 0, std::max(0, PageCount() - 1));
    _isDragging = false;
    _isSettling = false;
    ArrangePages();
    View().Content()->SetAnchoredPosition({RestingPosition(), 0});
}

void PageSnapper::SettleOn(int page)
{
    _isDragging = false;
    _isSettling = true;
    // The glide starts from wherever the drag or the previous slide left the content.
    _position = View().Content()->AnchoredPosition().x;
    _speed = 0;
    if (std::exchange(_page, page) != page)
        OnPageChanged.Invoke(page);
}

bool PageSnapper::WantsDrag(const PointerEvent& event) const
{
    return View().Enabled() && View().WantsDrag(event);
}

void PageSnapper::OnBeginDrag(const PointerEvent&)
{
    if (!View().Horizontal())
        return;
    // Must be read before the flags change, or catching a sliding page would look like a new
    // movement.
    const bool wasMoving = IsMoving();
    _isDragging = true;
    _isSettling = false;
    if (!wasMoving)
        OnPageChangeStart.Invoke();
}

void PageSnapper::OnEndDrag(const PointerEvent&)
{
    if (!_isDragging)
        return;
    // Positive means pulled towards the next page. With a width of 1000, page 1 rests at -1000;
    // content at -1300 gives 300, which is over a quarter of the width, so page 2 is chosen.
    const float pulled = RestingPosition() - View().Content()->AnchoredPosition().x;
    const float speed = -View().Velocity().x;
    // A fast release turns the page only if it goes the same way as the pull. A flick back towards
    // the resting place leaves the step at 0, however far the content was pulled.
    int step = 0;
    if (std::abs(speed) > FlickSpeed)
        step = speed * pulled > 0 ? 1 : 0;
    else if (std::abs(pulled) > View().Viewport().Width() * TurningFraction)
        step = 1;
    SettleOn(Math::ClampInt(_page + (pulled > 0 ? step : -step), 0, std::max(0, PageCount() - 1)));
}

void PageSnapper::OnLateUpdate()
{
    // At rest, the pages need arranging again only when the world has changed since an arrangement that changed
    // nothing: the viewport's size, the pages and where the content lies all move its revision.
    if (_isDragging || (!_isSettling && _arrangedAt == World::Revision()))
        return;
    // Keeps the view's own movement from competing with the position set below.
    View().StopMovement();
    if (_isSettling)
    {
        _position = Math::SmoothDamp(_position, RestingPosition(), _speed, SettleSeconds, Time::UnscaledDelta());
        View().Content()->SetAnchoredPosition({_position, 0});
        if (std::abs(_position - RestingPosition()) > RestingDistance)
            return;
    }
    // JumpToPage clears the flag, so the arrival has to be noted first.
    const bool arrived = _isSettling;
    const std::uint64_t before = World::Revision();
    JumpToPage(_page);
    // An arrangement that itself changed the world is not remembered, so the next late update
    // arranges once more.
    _arrangedAt = World::Revision() == before ? std::optional(before) : std::nullopt;
    if (arrived)
        OnPageChangeEnd.Invoke(_page);
}

void PageSnapper::OnDisable()
{
    _isSettling = IsMoving();
    _isDragging = false;
    // Forces a new arrangement after the component is enabled again, even if the revision is the
    // same.
    _arrangedAt.reset();
}

void PageSnapper::ArrangePages()
{
    RectTransform& content = *View().Content();
    const Vector2 size = View().Viewport().Size();
    const auto pages = ActiveChildRects(*content.Owner());
    // Tied to the parent's left edge over its full height, with the pivot on the left, so that x =
    // 0 shows the first page.
    content.SetAnchors(Anchor::BottomLeft, Anchor::TopLeft);
    content.SetPivot(Anchor::Left);
    content.SetSizeDelta({size.x * static_cast<float>(pages.size()), 0});

    float left = 0;
    for (RectTransform* page : pages)
    {
        page->SetSize(size);
        // Pages that a layout group places get their size here but not their position.
        if (!LayoutGroup::Places(*page))
        {
            page->DrivePlace(Axis::Horizontal, left, size.x);
            page->DrivePlace(Axis::Vertical, 0, size.y);
        }
        left += size.x;
    }
}

}
