#pragma once

#include "engine/scene/template.h"
#include "metagame/community/request.h"

namespace Tumbletile
{

namespace Ui
{
class Image;
class Label;
}

/// The markers of the timeline are plain images: a line for an hour, and a dot for a response.
using VerticalMarkerWidget = Ui::Image;
using TimelineRequestEventMarkerWidget = Ui::Image;

/// Maps the times of one day to places along the timeline.
struct DayAxis
{
    DateTime midnight;
    float width = 0;

    float X(DateTime time) const { return width * static_cast<float>((time - midnight).TotalDays()); }
};

/// One request on the timeline: a bar from its start to its end, and a marker for each response.
class TimelineRequestView : public Component
{
public:
    explicit TimelineRequestView(Ref<Ui::Label> text) : _text(std::move(text)) {}

    void Initialise(LiveRequest request, const Template<TimelineRequestEventMarkerWidget>& markerTemplate,
                    const Ref<SceneObject>& markersParent);
    const LiveRequest& GetRequest() const { return _request; }
    void Place(const DayAxis& axis, float y);

    /// Removes the markers, which are not its children.
    void Shutdown();

private:
    Ref<Ui::Label> _text;
    LiveRequest _request;
    std::vector<Ref<TimelineRequestEventMarkerWidget>> _eventMarkerWidgets;
};

}
