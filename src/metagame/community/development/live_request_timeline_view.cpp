/*
 * Draws the local day as an axis with a line for each hour, a red line for the present and a row
 * for each request. Creation and deletion events add and remove rows and lay everything out again;
 * an update event is only logged. A layout pass reads the controller's clock, builds one axis from
 * it and places all markers and bars on that axis, so they agree with one another.
 */
#include "metagame/community/development/live_request_timeline_view.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "foundation/logging/debug.h"
#include "metagame/community/live_request_controller.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

constexpr int HoursInDay = 24;
constexpr float RowHeight = 20;

void LogSpan(std::string_view pattern, const LiveRequest& request)
{
    Debug::Log(Format(pattern, request->StartDateTime, request->EndDateTime));
}

void PlaceMarker(const VerticalMarkerWidget& marker, float x)
{
    Ui::RectTransform::Of(*marker.Owner()).SetAnchoredPosition({x, 0});
}

}

// Unlike the list view, this does not fetch the requests that already exist; bars come from
// creation events alone.
void LiveRequestTimelineView::OnCreate()
{
    _ui.controller->OnRequestCreatedEvent.Add(this, &LiveRequestTimelineView::OnRequestCreated);
    _ui.controller->OnRequestUpdatedEvent.Add(this, &LiveRequestTimelineView::OnRequestUpdated);
    _ui.controller->OnRequestDeletedEvent.Add(this, &LiveRequestTimelineView::OnRequestDeleted);
    for (const auto& button : _ui.timeButtons)
        button->OnClick.Add(this, &LiveRequestTimelineView::OnTimeButtonClicked);

    // All markers have to exist before the first layout, which reads 24 hour lines and the line
    // for the present.
    for (int hour = 0; hour < HoursInDay; ++hour)
        _hourWidgets.push_back(CreateMarker({0.2f, 0.2f, 0.2f, 1}));
    _timeNowWidget = CreateMarker(Color::Red());
    // The axis needs its final width before positions are computed from it.
    Ui::Layout::Flush();
    UpdateLayout();
}

Ref<VerticalMarkerWidget> LiveRequestTimelineView::CreateMarker(Color color) const
{
    const auto marker = Instantiate(_ui.verticalMarkerWidgetTemplate, _ui.hourWidgetsParent);
    marker->SetColor(color);
    return marker;
}

void LiveRequestTimelineView::UpdateLayout()
{
    // The requests' moments are in UTC, and the day shown is the local clock's.
    const DateTime now = _ui.controller->D_GetSimulationDateTime();
    // In a zone two hours ahead, 23:30 UTC is 01:30 of the next day, whose midnight is 22:00 UTC.
    // The present then lies 1.5 hours along the axis, at 60 of 960 units.
    const DateTime midnight = now.ToLocalTime().Date().ToUniversalTime();
    const DayAxis axis = {.midnight = midnight, .width = _ui.timelineRootTransform->Width()};
    for (int hour = 0; hour < HoursInDay; ++hour)
        PlaceMarker(*_hourWidgets.at(hour), axis.X(axis.midnight.AddHours(hour)));
    PlaceMarker(*_timeNowWidget, axis.X(now));

    float y = 0;
    for (const auto& view : _requestViews)
    {
        view->Place(axis, y);
        // Rows go downwards: the first lies at 0, the second at -20.
        y -= RowHeight;
    }
}

void LiveRequestTimelineView::OnTimeButtonClicked()
{
    _ui.controller->DoUpdate();
    // An update without a creation or deletion causes no layout, so the line for the present and
    // the counts are refreshed here.
    UpdateLayout();
}

void LiveRequestTimelineView::OnRequestCreated(const LiveRequest& request)
{
    LogSpan("OnRequestCreated {0} to {1}", request);
    const auto view = Instantiate(_ui.timelineRequestViewTemplate, _ui.requestViewParent);
    view->Initialise(request, _ui.timelineRequestEventTemplate, _ui.requestMarkersParent);
    _requestViews.push_back(view);
    UpdateLayout();
}

void LiveRequestTimelineView::OnRequestUpdated(const LiveRequest& request)
{
    LogSpan("OnRequestUpdated {0} to {1}", request);
}

void LiveRequestTimelineView::OnRequestDeleted(const LiveRequest& request)
{
    LogSpan("OnRequestDeleted {0} to {1}", request);
    // The player's own request can be deleted too, but is made without a creation event and so has
    // no bar.
    const auto view = std::ranges::find(_requestViews, request, &TimelineRequestView::GetRequest);
    if (view != _requestViews.end())
    {
        (*view)->Shutdown();
        (*view)->Owner()->Destroy();
        _requestViews.erase(view);
    }
    // Moves the rows below the removed one up.
    UpdateLayout();
}

}
