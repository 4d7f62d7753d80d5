/*
 * Builds the objects behind the two development views out of plain debug widgets. The public
 * functions lay out the fixed parts in a column and attach the view; the private ones serve as
 * templates, which the view calls later for each row, bar or marker. Sizes and anchors here have
 * to agree with the coordinates that the views set.
 */
#include "metagame/community/development/live_request_templates.h"

#include "kit/kit.h"
#include "kit/plain.h"

namespace Tumbletile
{

namespace
{

namespace Plain = Kit::Plain;

// The width makes 40 units an hour; the height shows six rows of 20 in full.
constexpr Vector2 AxisSize = {960, 130};
// Below the timeline's row height of 20, which leaves a gap of 2 between bars.
constexpr float BarHeight = 18;

Ref<LiveRequestGameView> BuildRow(Ui::Node parent)
{
    const auto row = Plain::Row(parent);
    // Made ahead of the wiring, whose fields are filled in their declared order, so that the name
    // comes first in the row.
    const auto origin = Plain::Label(row, "").Grow();
    const auto track = row.Block(Plain::Ground).Size(LiveRequestGameView::FullProgressWidth, 32);
    // The fill starts empty at the left of a track that is as wide as a full fill.
    return row.Add<LiveRequestGameView>({
        .progressImage = track.Block(Plain::Accent).Size(0, 32).At(Ui::Anchor::Left),
        .progressText = Plain::Label(row, "").Width(90),
        .originText = origin,
        .helpButton = Plain::Button(row, "SimulateHelp", "Help"),
    });
}

Ref<TimelineRequestView> BuildBar(Ui::Node parent)
{
    // Anchored at the top left, because the timeline counts x from the left edge and y downwards
    // as negative numbers. The width stays 0 until the bar is placed.
    const auto bar = parent.Block(Plain::Accent).Size(0, BarHeight).At(Ui::Anchor::TopLeft);
    const auto text = bar.Label("", {.size = BarHeight}, {.color = Color::Black()}).Size(50, BarHeight);
    // The text's left edge is pinned to the bar's right end, so it stands beside even a very short
    // bar.
    return bar.Add<TimelineRequestView>(Ref<Ui::Label>(text.At(Ui::Anchor::Right).Pivot(Ui::Anchor::Left)));
}

Ref<VerticalMarkerWidget> BuildHourMarker(Ui::Node parent)
{
    // The colour is provisional: the timeline sets its own on each marker that it creates.
    return parent.Block(Color::White()).Size(2, AxisSize.y).At(Ui::Anchor::TopLeft);
}

Ref<TimelineRequestEventMarkerWidget> BuildResponseMarker(Ui::Node parent)
{
    // Shares the bar's anchor and height, since both are placed with the same y.
    return parent.Block(Kit::ShadesOf(Tone::Event).edge).Size(6, BarHeight).At(Ui::Anchor::TopLeft);
}

}

Ref<LiveRequestListGameView> BuildLiveRequestListView(Ui::Node column, Ref<LiveRequestController> controller)
{
    const auto helps = Plain::Value(column, "Helps given", "0");
    return column.Add<LiveRequestListGameView>({
        .controller = std::move(controller),
        .root = column,
        .coinsText = helps.label,
        .requestTemplate = BuildRow,
    });
}

Ref<LiveRequestTimelineView> BuildLiveRequestTimelineView(Ui::Node column, Ref<LiveRequestController> controller)
{
    // Clipping cuts off bars that run past midnight or below the last visible row.
    const auto axis = column.Block(Plain::Ink).Size(AxisSize).Clipped();
    const auto buttons = Plain::Row(column);
    return axis.Add<LiveRequestTimelineView>({
        .controller = std::move(controller),
        .timelineRequestViewTemplate = BuildBar,
        .verticalMarkerWidgetTemplate = BuildHourMarker,
        .timelineRequestEventTemplate = BuildResponseMarker,
        .timeButtons = {Plain::Button(buttons, "TimeAddHourButton", "Update 1 h"),
                        Plain::Button(buttons, "TimeAdd10MinutesButton", "Update 10 m"),
                        Plain::Button(buttons, "TimeAddMinuteButton", "Update 1 m"),
                        Plain::Button(buttons, "TimeAdd10SecondButton", "Update 10 s")},
        .hourWidgetsParent = axis.Child("Hours"),
        .requestViewParent = axis.Child("Requests"),
        .requestMarkersParent = axis.Child("Responses"),
        .timelineRootTransform = axis,
    });
}

}
