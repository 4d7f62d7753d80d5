/*
 * Works toggles, sliders, dropdowns, text inputs and labels as a user would, and checks the values
 * they report and the pictures they give. Control tests send pointer and keyboard input and listen
 * to the events that come back. Picture tests shrink the screen to a tenth, 108 by 192, and
 * compare captures of it, so canvas sizes there are divided by ten to get pixels.
 */
#include "ui_fixture.h"

#include "engine/input/clipboard.h"
#include "engine/render/screen_capture.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"

#include <functional>
#include <limits>

namespace Tumbletile::Ui
{
namespace
{

using UiWidgets = UiFixture;

TEST_F(UiWidgets, AToggleGroupKeepsOneOnAndSilentChangesStaySilent)
{
    const Node row = root.Row().With<ToggleGroup>();
    const Node first = row.Child().Size(100).With<Toggle>();
    const Node second = row.Child().Size(100).With<Toggle>();
    std::vector<bool> heard;
    first.Get<Toggle>()->SetGroup(row);
    second.Get<Toggle>()->SetGroup(row);
    first.Get<Toggle>()->OnValueChanged.Add([&](bool on) { heard.push_back(on); });

    first.Get<Toggle>()->SetIsOnWithoutNotify(true);
    Tap(Middle(second));
    // Tapping the toggle that is already on must not turn it off, as the group would then have
    // none on.
    Tap(Middle(second));
    EXPECT_EQ(row.Get<ToggleGroup>()->ActiveToggle(), second.Get<Toggle>());
    // One entry only: the first toggle was turned on silently, and heard of its change when the
    // second took over.
    EXPECT_EQ(heard, std::vector{false});
}

TEST_F(UiWidgets, ASliderFollowsThePointerInWholeSteps)
{
    const Node track = root.Child().Size(1000, 50).At(Anchor::BottomLeft);
    const Node fill = track.Block({});
    const auto slider = track.Add<Slider>({.fill = fill});
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    // Ends far above the track, which is 50 high: a drag once begun keeps following the pointer.
    // 730 of 1000 on a range of 10 is 7.3, rounded to 7, and the fill shows the rounded value at
    // 700.
    Drag({100, 25}, {730, 300});
    EXPECT_EQ(slider->Value(), 7);
    EXPECT_TRUE(IsAt(fill, {0, 0, 700, 50}));
}

TEST_F(UiWidgets, ADropdownOpensUpwardsAtTheBottomAndReportsTheChoice)
{
    const Node box = root.Child().Size(400, 100).At(Anchor::BottomLeft);
    const Ref<Label> caption = box.Label("");
    const auto dropdown = box.Add<Dropdown>({.caption = caption, .options = {"One", "Two", "Three"}});
    int chosen = -1;
    dropdown->OnValueChanged.Add([&](int index) { chosen = index; });

    Tap(Middle(box));
    // A tap beside the open list closes it, so the next tap on the box opens it again.
    Tap({900, 900});
    EXPECT_FALSE(dropdown->IsOpen());
    Tap(Middle(box));
    // With the box at the bottom of the screen the list stands above its top edge at 100. The last
    // option is the lowest, so a tap at 160 picks index 2.
    Tap({200, 160});
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(caption->Text(), "Three");
    EXPECT_FALSE(dropdown->IsOpen());
}

TEST_F(UiWidgets, ATextInputEditsWholeCharactersUpToItsLimit)
{
    const Node box = root.Child().Size(600, 100);
    const auto input = box.Add<TextInput>({.text = box.Label(""), .characterLimit = 5});
    std::string ended;
    input->OnEndEdit.Add([&](const std::string& text) { ended = text; });

    // Typed while nothing has the focus, and so must be missing from the result.
    InputFeed::TypeText("unheard");
    Frames();
    Tap(Middle(box));
    InputFeed::TypeText("añé");
    InputFeed::PressKey(Key::Left);
    // The caret is between ñ and é. Backspace must remove ñ whole, though it takes two bytes in
    // UTF-8, leaving "aé".
    InputFeed::PressKey(Key::Backspace);
    // Two of five characters are taken, so three fit: the line break is dropped, and ü, 1 and 2 go
    // in at the caret, before é.
    Clipboard::SetText("ü\n1234");
    InputFeed::PressKey(Key::Control);
    InputFeed::PressKey(Key::V);
    Frames();
    Tap({0, 0});
    EXPECT_EQ(ended, "aü12é");

    input->SetText("");
    input->SetContentType(ContentType::Integer);
    input->Focus();
    // Only a leading minus and digits get through: the letter, the point and the second minus are
    // refused, leaving "-12".
    for (const char* typed : {"-", "1", "x", ".", "-", "2"})
        InputFeed::TypeText(typed);
    Frames();
    InputFeed::PressKey(Key::Enter);
    Frames();
    EXPECT_EQ(ended, "-12");
}

TEST_F(UiWidgets, AFocusedTextInputTellsWhenItsCaretNextBlinks)
{
    const Node box = root.Child().Size(600, 100);
    const Ref<Label> text = box.Label("");
    const auto input = box.Add<TextInput>({.text = text});
    Frames();
    // With no caret to blink nothing is due to change, and a window could rest without end.
    EXPECT_EQ(World::NextChangeIn(), std::numeric_limits<double>::infinity());

    input->Focus();
    Frames(12);
    Ref<SceneObject> caret;
    for (const auto& child : text->Owner()->Children())
        if (child->Name() == "Caret")
            caret = child;
    ASSERT_TRUE(caret);
    // Must be read before the next frame runs, which is expected to flip it.
    const bool lit = caret->ActiveSelf();
    const double next = World::NextChangeIn();
    EXPECT_GT(next, 0);
    ASSERT_LE(next, 0.5);
    // A window that rests until then runs its next frame just after.
    World::RunFrame(static_cast<float>(next) + 0.001f);
    EXPECT_NE(caret->ActiveSelf(), lit) << "it blinks when it said";

    input->Unfocus();
    Frames();
    EXPECT_EQ(World::NextChangeIn(), std::numeric_limits<double>::infinity());
}

TEST_F(UiWidgets, ALabelRevealsItsLettersOneByOne)
{
    Screen::SetSize({108, 192});
    // The tags are not letters and ñ is one, so the label has three to reveal; asking for nine
    // shows the same as three.
    const Ref<Label> label = root.Label("<b>Añ</b>o", {.size = 400});
    const auto showing = [&](int letters) {
        label->SetMaxVisibleCharacters(letters);
        Frames();
        return CaptureScreen();
    };

    EXPECT_FALSE(showing(0) == showing(1));
    EXPECT_FALSE(showing(2) == showing(3));
    EXPECT_TRUE(showing(3) == showing(9));
}

TEST_F(UiWidgets, ALabelShowsEachChangeOfItsTextAndLookAndComesBackAsItWas)
{
    Screen::SetSize({108, 192});
    const Ref<Label> label = root.Label("Ab", {.size = 300}, {.color = Color::White()});
    const auto picture = [&] {
        Frames();
        return CaptureScreen();
    };
    const Bitmap first = picture();

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"text", [&] { label->SetText("Ac"); }},    {"colour", [&] { label->SetColor(Color::Red()); }},
        {"size", [&] { label->SetFontSize(200); }}, {"outline", [&] { label->SetOutline(0.1f, Color::Blue()); }},
        {"grey", [&] { label->SetGrey(true); }},    {"fade", [&] { label->SetAlpha(0.5f); }},
    };
    // The changes pile up, so each picture is compared with the one just before it and not with
    // the first.
    Bitmap before = first;
    for (const auto& [what, change] : changes)
    {
        change();
        const Bitmap after = picture();
        EXPECT_FALSE(after == before) << what;
        before = after;
    }

    label->SetText("Ab");
    // Also undoes the fade: the alpha is part of the colour, and nothing else here sets it back.
    label->SetColor(Color::White());
    label->SetFontSize(300);
    label->SetOutline(0, Color::Black());
    label->SetGrey(false);
    EXPECT_TRUE(picture() == first);
}

TEST_F(UiWidgets, FillsClipsGroupsAndCopiesShowInThePicture)
{
    Screen::SetSize({108, 192});
    root.Block(Color::Black());
    const Ref<Image> dial = root.Block(Color::Red()).Size(400).At(Anchor::TopLeft);
    dial->SetFillMethod(FillMethod::Radial);
    // A quarter of the dial, which covers 40 by 40 pixels: only its upper right part is painted,
    // so 30, 10 is red while 30, 30 and 10, 10 stay black.
    dial->SetFillAmount(0.25f);
    const Node window = root.Child().Size(200).At(Anchor::TopRight).Clipped().Opacity(0.5f);
    window.Block(Color::Green()).Size(600);
    Frames();
    // 1000 units down is 100 pixels, so the copy's middle is at 98, 110. It must bring the clip
    // and the half opacity along.
    Node(window->CopyLook(root)).Offset({0, -1000});

    const Bitmap picture = CaptureScreen();
    EXPECT_NEAR(picture.At(30, 10).r, 1, 0.02f);
    EXPECT_NEAR(picture.At(30, 30).r, 0, 0.02f);
    EXPECT_NEAR(picture.At(10, 10).r, 0, 0.02f);
    EXPECT_NEAR(picture.At(98, 10).g, 0.5f, 0.02f);
    // The green block reaches down to pixel 40, but its window ends at 20, so black here shows
    // that the clip works.
    EXPECT_NEAR(picture.At(98, 30).g, 0, 0.02f);
    EXPECT_NEAR(picture.At(98, 110).g, 0.5f, 0.02f);
}

}
}
