#pragma once

#include "engine/math/color.h"
#include "metagame/community/development/timeline_request_view.h"

namespace Tumbletile
{

class LiveRequestController;

namespace Ui
{
class Button;
class RectTransform;
}

/// A development view: today's 24 hours, with a bar for each request that was made since the view was.
class LiveRequestTimelineView : public Component
{
public:
    struct Wiring
    {
        Ref<LiveRequestController> controller;
        Template<TimelineRequestView> timelineRequestViewTemplate;
        Template<VerticalMarkerWidget> verticalMarkerWidgetTemplate;
        Template<TimelineRequestEventMarkerWidget> timelineRequestEventTemplate;

        /// Each forces an update; none moves the clock.
        std::vector<Ref<Ui::Button>> timeButtons;
        Ref<SceneObject> hourWidgetsParent;
        Ref<SceneObject> requestViewParent;
        Ref<SceneObject> requestMarkersParent;

        /// As wide as a day.
        Ref<Ui::RectTransform> timelineRootTransform;
    };

    explicit LiveRequestTimelineView(Wiring wiring) : _ui(std::move(wiring)) {}

    void UpdateLayout();
    void OnCreate() override;

private:
    Ref<VerticalMarkerWidget> CreateMarker(Color color) const;
    void OnTimeButtonClicked();
    void OnRequestCreated(const LiveRequest& request);
    void OnRequestUpdated(const LiveRequest& request);
    void OnRequestDeleted(const LiveRequest& request);

    Wiring _ui;
    std::vector<Ref<TimelineRequestView>> _requestViews;
    std::vector<Ref<VerticalMarkerWidget>> _hourWidgets;
    Ref<VerticalMarkerWidget> _timeNowWidget;
};

}
