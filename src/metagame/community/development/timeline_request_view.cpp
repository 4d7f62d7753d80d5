/*
 * Shows one request as a bar with a counter, and its scheduled answers as markers that live under
 * another parent. Initialise comes first and makes the markers, Place can then run as often as the
 * axis or row changes, and Shutdown has to precede the bar's destruction.
 */
#include "metagame/community/development/timeline_request_view.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "runtime/format.h"

namespace Tumbletile
{

void TimelineRequestView::Initialise(LiveRequest request,
                                     const Template<TimelineRequestEventMarkerWidget>& markerTemplate,
                                     const Ref<SceneObject>& markersParent)
{
    _request = std::move(request);
    // One marker for each scheduled answer, so that Place can use the same index for both.
    while (_eventMarkerWidgets.size() < _request->BotResponsesInSecondsSinceStart.size())
        _eventMarkerWidgets.push_back(Instantiate(markerTemplate, markersParent));
}

void TimelineRequestView::Place(const DayAxis& axis, float y)
{
    const auto& schedule = _request->BotResponsesInSecondsSinceStart;
    _text->SetText(Format("{0}/{1}", _request->ValidatedBotResponsesCount, schedule.size()));

    const float start = axis.X(_request->StartDateTime);
    Ui::RectTransform& bar = Ui::RectTransform::Of(*Owner());
    bar.SetAnchoredPosition({start, y});
    // On an axis of 960 units, a request of three hours is 120 wide.
    bar.SetWidth(axis.X(_request->EndDateTime) - start);
    for (std::size_t index = 0; index < _eventMarkerWidgets.size(); ++index)
    {
        const float x = axis.X(_request->StartDateTime.AddSeconds(schedule.at(index)));
        Ui::RectTransform::Of(*_eventMarkerWidgets[index]->Owner()).SetAnchoredPosition({x, y});
    }
}

void TimelineRequestView::Shutdown()
{
    // The list is emptied before the loop, so a second call finds nothing to destroy.
    for (const auto& marker : std::exchange(_eventMarkerWidgets, {}))
        marker->Owner()->Destroy();
}

}
