/*
 * Feeds taps, drags and wheel turns to buttons, lists and pages, and checks who receives them and
 * where scrolling comes to rest. Input is queued by the fixture's helpers and handled as frames
 * run; the tests then read the click count, the recorded events or the positions. Ray casts and
 * the list of visible items are asked directly, without input. Frames last a sixtieth of a second,
 * so a wait of 60 is one second for momentum and page turns to finish.
 */
#include "ui_fixture.h"

#include "engine/ui/canvas.h"
#include "engine/ui/inspect.h"
#include "engine/ui/page_snapper.h"
#include "engine/ui/raycast.h"
#include "engine/ui/scroll_view.h"

#include <algorithm>

namespace Tumbletile::Ui
{
namespace
{

class UiPointer : public UiFixture
{
protected:
    // Every button made here adds to the same count, so a test with several cannot tell from it
    // which one was clicked.
    Node CountingButton(const Node& parent)
    {
        const Node button = parent.Button("Go").Size(200);
        button.Get<Button>()->OnClick.Add([this] { ++clicks; });
        return button;
    }

    // Gives the first visible item of that name, copied out because the list it is found in ends
    // with this call, or nothing if no item has it.
    static std::optional<VisibleItem> Visible(std::string_view name)
    {
        const auto items = ListVisible();
        const auto found = std::ranges::find(items, name, &VisibleItem::name);
        return found == items.end() ? std::nullopt : std::optional(*found);
    }

    int clicks = 0;
};

TEST_F(UiPointer, AClickNeedsAPressAndAReleaseOnAnUnlockedButton)
{
    const Node button = CountingButton(root);
    std::vector<SelectionState> states;
    button.Get<Button>()->OnStateChanged.Add([&](SelectionState state, bool) { states.push_back(state); });
    Tap(Middle(button));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(std::ranges::count(states, SelectionState::Pressed), 1);

    // Neither a release away from the button nor a cancelled press may count, so the total stays
    // at 1 to the end.
    Drag(Middle(button), {0, 0});
    InputFeed::PressPointer(Middle(button));
    InputFeed::Cancel();
    Frames();
    root.Get<CanvasGroup>()->SetInteractable(false);
    // No frame has run since the group was locked: the button must report its new state at once.
    EXPECT_EQ(states.back(), SelectionState::Disabled);
    Tap(Middle(button));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointer, AButtonMayDestroyItselfWhenClicked)
{
    const Node button = CountingButton(root);
    // Runs inside the button's own click event, after the counting listener was added, so the
    // event has to survive the loss of its owner.
    button.Get<Button>()->OnClick.Add([button] { button->DestroyNow(); });
    Tap({540, 960});
    // The point is written out, since the button can no longer be asked for its middle; the second
    // tap must find nothing there.
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointer, RayCastsFollowSortingClipsAndPadding)
{
    const Node raised = root.Block({}).Size(100).TakeTaps(20);
    const Node cover = root.Block({});
    const Node clipped = root.Child().Size(10).At(Anchor::BottomLeft).Clipped().Block({}).Size(4000);
    // The raised block ends at 590, but its tap padding of 20 reaches 610, so 600 hits it by the
    // padding alone. The clipped block would reach here as well, were it not cut to the 10 by 10
    // corner.
    const Vector2 nearRaised = {600, 960};
    EXPECT_EQ(Raycast(nearRaised), cover.Object());
    EXPECT_EQ(Raycast({5, 5}), clipped.Object());

    raised.SortAt(1);
    const auto hits = RaycastAll(nearRaised);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object, raised.Object());
    EXPECT_EQ(hits[0].layer, Layers::UI);

    // Sorting gave the block a canvas of its own; switching that off takes the block out of ray
    // casts while its object stays active.
    raised.Get<Canvas>()->SetEnabled(false);
    cover.NoTaps();
    EXPECT_FALSE(Raycast(nearRaised));
}

TEST_F(UiPointer, InspectionKnowsWhatIsCoveredAndWhatIsFadedAway)
{
    const Node button = CountingButton(root);
    button.Label("<b>Play</b>");
    // An assertion that stops the test, because the lines below read the optional without checking
    // it.
    ASSERT_TRUE(Visible("Label"));
    EXPECT_EQ(Visible("Label")->text, "Play");
    EXPECT_TRUE(Visible("Label")->interactable);
    EXPECT_TRUE(FindTapPoint(*Visible("Label")));

    root.Block({});
    // A covered button is still listed as visible, but offers no point to tap; one faded to
    // nothing, below, is not listed at all.
    EXPECT_FALSE(FindTapPoint(*Visible("Go")));
    button.Opacity(0);
    EXPECT_FALSE(Visible("Go"));
}

TEST_F(UiPointer, DraggingAListClicksNothingAndItComesToRestWithinItsEnds)
{
    const Scroller list = root.ScrollColumn();
    for (int row = 0; row < 15; ++row)
        CountingButton(list.content);
    const Ref<ScrollView> view = list.view;

    // Fifteen rows of 200 leave about 1080 to scroll. The drag covers some 600 of it, and momentum
    // has to carry the list on to its end.
    Drag({540, 300}, {540, 900});
    const float released = list.content.Transform().AnchoredPosition().y;
    Frames(5);
    EXPECT_GT(list.content.Transform().AnchoredPosition().y, released);
    Frames(180);
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 0, 0.001f);
    EXPECT_EQ(view->Velocity(), Vector2{});
    EXPECT_EQ(clicks, 0);

    // Far more than the list can scroll, so it must stop at the top, where the normalized position
    // is 1.
    InputFeed::TurnWheel({0, 100});
    Frames();
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 1, 0.001f);

    const Node middleRow = list.content->Child(7);
    view->CenterOn(middleRow.Transform());
    EXPECT_NEAR(Middle(middleRow).y, 960, 0.1f);
}

TEST_F(UiPointer, CentringWhatIsInTheMiddleMovesNothing)
{
    // In a panel that is scaled, turned into place and set off by odd amounts, rounding in the transforms puts an item
    // in the middle a hair to one side or the other. Centring it again must leave the list still, or a list that is
    // kept centred in every step would be painted anew in each.
    int moved = 0;
    for (const float scale : {0.37f, 0.53f, 0.71f, 0.9f, 1.13f})
    {
        const Node panel = root.Child("Panel").Size(860 * scale, 180).CenterAt(Anchor::Center, {13.37f, -211.1f});
        panel.Scale(scale);
        const Scroller row = panel.ScrollRow();
        const Ref<ScrollView> view = row.view;
        for (int item = 0; item < 21; ++item)
            row.content.Child("Island").Size(123.3f, 150);
        // The items have only just been added and no frame has run, so they need their places
        // before one can be centred.
        Layout::Flush();
        for (int item = 0; item < 21; ++item)
        {
            const Node island = row.content->Child(item);
            view->CenterOn(island.Transform());
            const Vector2 centred = row.content.Transform().AnchoredPosition();
            for (int again = 0; again < 3; ++again)
            {
                view->CenterOn(island.Transform());
                // Compared exactly, with no tolerance: even the smallest shift counts as a move.
                moved += row.content.Transform().AnchoredPosition() != centred;
            }
        }
        panel->DestroyNow();
    }
    EXPECT_EQ(moved, 0);
}

TEST_F(UiPointer, ASidewaysSwipeOnAListTurnsThePageAndAShortOneSpringsBack)
{
    const Scroller pages = root.Pages();
    pages.content.ScrollColumn().content.Gap(4000);
    const Node second = pages.content.Child();
    std::vector<int> ends;
    pages.view.Get<PageSnapper>()->OnPageChangeEnd.Add([&](int page) { ends.push_back(page); });
    Frames();

    // A slow pull of 100 in half a second springs back to page 0, which is reported as a page
    // change too.
    Drag({900, 900}, {800, 900}, 30);
    Frames(60);
    // At 500 of 1080 page 0 is still the nearer one, so the quick swipe itself must turn the page.
    // The slight rise of 20 must not hand the drag to the list inside the page.
    Drag({900, 900}, {400, 920});
    Frames(60);
    EXPECT_EQ(ends, (std::vector{0, 1}));
    EXPECT_TRUE(IsAt(second, {0, 0, 1080, 1920}));
}

TEST_F(UiPointer, ListsAndPagesAtRestFollowWhatChangesUnderThem)
{
    // At rest a list and its pages are looked at again only once something has changed since: each change must still
    // reach them.
    const Scroller list = root.ScrollColumn();
    for (int row = 0; row < 15; ++row)
        CountingButton(list.content);
    const Ref<ScrollView> view = list.view;
    view->SetVerticalNormalizedPosition(0);
    Frames(10);
    // The content shrinks by 1000 while the view is at the bottom, so it has to move to stay at
    // that end.
    for (int row = 0; row < 5; ++row)
        list.content->Child(row)->SetActive(false);
    Frames(60);
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 0, 0.001f);
    list.view->SetActive(false);

    const Scroller pages = root.Pages(1);
    const Node first = pages.content.Child();
    const Node second = pages.content.Child();
    Frames(10);
    EXPECT_TRUE(IsAt(second, {0, 0, 1080, 1920}));

    Screen::SetSize({1080, 1440});
    Frames(3);
    EXPECT_TRUE(IsAt(second, {0, 0, 1080, 1440}));

    const Node third = pages.content.Child();
    Frames(3);
    EXPECT_TRUE(IsAt(third, {1080, 0, 1080, 1440}));

    // The page number is kept, not the page: with the first gone, the second becomes page 0 and
    // the third becomes page 1, the one on show.
    first->SetActive(false);
    Frames(3);
    EXPECT_TRUE(IsAt(third, {0, 0, 1080, 1440}));
    EXPECT_EQ(pages.view.Get<PageSnapper>()->PageCount(), 2);
}

}
}
