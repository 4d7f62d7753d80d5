#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/pointer_events.h"
#include "runtime/event.h"

#include <cstdint>
#include <optional>

namespace Tumbletile::Ui
{

class ScrollView;

/// Makes pages of the active children of the content of the scroll view on its object: each is as large as the
/// viewport, they lie side by side, and the view comes to rest on one of them.
class PageSnapper final : public Element, public IDragHandler
{
public:
    /// Raised when a swipe or a call starts to move the pages.
    Event<> OnPageChangeStart;
    /// Raised as soon as another page is the current one.
    Event<int> OnPageChanged;
    /// Raised when the pages have come to rest, also on the page they started from.
    Event<int> OnPageChangeEnd;

    explicit PageSnapper(int startingPage = 0) : _page(startingPage) {}

    int CurrentPage() const { return _page; }
    int PageCount() const;
    bool IsMoving() const { return _isDragging || _isSettling; }

    /// Slides there. A page that does not exist is ignored.
    void GoToPage(int page);
    void NextPage() { GoToPage(_page + 1); }

    /// Shows the page at once and raises nothing.
    void JumpToPage(int page);

    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent& event) override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    ScrollView& View() const;
    float RestingPosition() const;
    void ArrangePages();
    void SettleOn(int page);

    int _page;
    bool _isDragging = false;
    bool _isSettling = false;
    float _position = 0;
    float _speed = 0;
    /// The world's revision at the last arrangement at rest that changed nothing.
    std::optional<std::uint64_t> _arrangedAt;
};

}
