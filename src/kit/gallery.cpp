/*
 * Builds a sample page that shows the kit's widgets under four tabs, with fixed texts and amounts.
 * BuildGallery makes the page and its tab bar, and hands the content node of a fresh scroll list
 * to AddButtons, AddMeters and AddControls, which fill it. The Sample functions build whole
 * screens on the page's root and return their own root nodes; these start hidden, and buttons on
 * the last tab show them. Showing and hiding go through ShowsOnClick, so the clicks wired here do
 * nothing else.
 */
#include "kit/gallery.h"

#include "kit/kit.h"

namespace Tumbletile::Kit
{
namespace
{

Ui::Node Line(Ui::Node parent)
{
    return parent.Row({.spacing = 28});
}

// A click sets the target to the given state whatever it was before, so this is no toggle. The
// lambda holds its own copies of the target and the flag, because it runs long after the builder
// has returned.
void ShowsOnClick(const Ref<Ui::Button>& button, Ui::Node target, bool shown)
{
    button->OnClick.Add(target.Object(), [target, shown] { target.Active(shown); });
}

void AddBar(Ui::Node parent, Tone tone, int done, int total)
{
    const BarParts bar = ProgressBar(parent, tone);
    // The division is made in floats: 31 of 50 gives 0.62, where integers would give 0. The total
    // must not be zero.
    bar.Get<Ui::Slider>()->SetValue(static_cast<float>(done) / static_cast<float>(total));
    SetText(bar.label, Format("{0} / {1}", done, total));
}

void AddButtons(Ui::Node list)
{
    Button(list, "Play", Tone::Go, "Level 24", {.size = ButtonSize::Large});
    const Ui::Node pair = Line(list);
    Button(pair, "Quit", Tone::Danger, "Give up");
    VideoButton(pair, "Video", "Free");
    const Ui::Node paid = Line(list);
    PriceButton(paid, "Refill", Tone::Gold, "Refill", "900");
    // A text that has to shrink to fit its button.
    Button(paid, "Long", Tone::Event, "A text that is far too long");
    const Ui::Node small = Line(list);
    PriceButton(small, "Buy", Tone::Go, {}, "250", {.size = ButtonSize::Small});
    Button(small, "Later", Tone::Card, "Later", {.size = ButtonSize::Small});
    Button(small, "Off", Tone::Go, "Off", {.size = ButtonSize::Small}).Get<Ui::Button>()->SetInteractable(false);

    const Ui::Node powerUps = Line(list);
    // A badge hangs on the corner of its parent, so the button is built first, inside the call.
    // Texts of one and three characters show how the capsule widens.
    Badge(IconButton(powerUps, "Magnet", Tone::Gold, "icons/magnet", 170), "3");
    Badge(IconButton(powerUps, "Undo", Tone::Gold, "icons/undo", 170), "128");
    Badge(IconButton(powerUps, "Freeze", Tone::Gold, "icons/freeze", 170), "+", Tone::Go);
    NotificationDot(PictureButton(powerUps, "Chest", "icons/star_chest"));
    const Ui::Node glyphs = Line(list);
    IconButton(glyphs, "Pause", Tone::Calm, "glyphs/pause");
    IconButton(glyphs, "Settings", Tone::Calm, "glyphs/gear");
    RoundButton(glyphs, "Gift", Tone::Event, "icons/gift", 160);
    const ButtonParts info = RoundButton(glyphs, "Info", Tone::Calm, "glyphs/info", 100);
    // Tooltip returns a hidden child of the info button, so the click has only to activate it.
    ShowsOnClick(info, Tooltip(info, "Win levels in a row to earn <sprite=coin> coins"), true);
    LinkButton(list, "Terms", "Terms of service", Color::White());

    const Ui::Node talk = Line(list);
    Mascot(talk, 340);
    Bubble(talk, "Tap <color=#E8483F>three alike</color> and they vanish!", Ui::Edge::Left, 560);
}

void AddMeters(Ui::Node list)
{
    const Ui::Node pills = Line(list);
    // The three forms of a pill: a button with an icon and a plus, an icon and a text at the
    // default size, and a bare text.
    Pill(pills, "1,250", {.icon = "icons/coin", .size = {340, 84}, .button = "Coins"});
    Pill(pills, "02:36", {.icon = "icons/stopwatch"});
    Pill(pills, "Level 24", {.size = {260, 84}});

    const Ui::Node event = Panel(list, Tone::Event);
    Icon(event, "🌻", 104);
    // The bar takes the width that the two icons leave, as ProgressBar asks for flexible width.
    AddBar(event, Tone::Gold, 31, 50);
    Icon(event, "icons/gift", 104);

    const Ui::Node card = Card(list);
    CornerRibbon(card, "Popular");
    Heading(card, "Your progress");
    const Ui::Node progress = WellRow(card);
    Icon(progress, "icons/star", 88);
    AddBar(progress, Tone::Go, 17, 20);
    Icon(progress, "icons/level_chest", 88);
    Divider(card);
    const Ui::Node items = Line(card);
    Item(items, "icons/coins_3", "2,500");
    ItemCell(items, "icons/shuffle", "x3");
    ItemCell(items, "icons/heart_unlimited", "30m");
    Avatar(items, "avatars/fox");

    const Ui::Node offers = Line(list);
    Ribbon(offers, "Best value", Tone::Danger, 560);
    Seal(offers, "50% off", Tone::Event);
    Tag(offers, "New", Tone::Go);
    const Ui::Node last = Line(list);
    const Ui::Node tray = Tray(last);
    for (const char* picture : {"🍓", "🦊", "🍩"})
        TileIcon(tray, picture, 124);
    Spinner(last);
}

void AddControls(Ui::Node list)
{
    const Ui::Node card = Card(list, Tone::Calm);
    const Ui::Node toggles = Line(card);
    IconToggle(toggles, "Sound", "glyphs/sound").Get<Ui::Toggle>()->SetIsOn(true);
    IconToggle(toggles, "Music", "glyphs/music");
    Checkbox(toggles, "Agree").Get<Ui::Toggle>()->SetIsOn(true);
    Switch(toggles, "Hints");
    Switch(SettingRow(card, "glyphs/bell", "Notifications"), "Notifications").Get<Ui::Toggle>()->SetIsOn(true);
    Slider(SettingRow(card, "glyphs/sound", "Volume"), "Volume").Get<Ui::Slider>()->SetValue(0.6f);
    Dropdown(card, "Language", {"English", "Español", "Deutsch"});
    TextInput(card, "Name", "Your name");
    // The set height keeps the list inside the card, without margins of its own. Rows belong in
    // the content node; the view is the window that they scroll in.
    const Ui::Scroller rows = ScrollList(card, 300, 16);
    // One string is both the picture's name and the row's label: "duck" also gives "avatars/duck".
    for (const char* name : {"duck", "panda", "owl", "frog"})
        Tag(SettingRow(rows.content, Format("avatars/{0}", name), name), "12", Tone::Calm);
    Caption(card, "Changes are saved at once.");
}

Ui::Node SampleDialog(Ui::Node parent)
{
    const DialogParts dialog = Dialog(parent, "SampleDialog", "Out of space!");
    const Ui::Node tiles = WellRow(dialog.body).Height(290);
    TileIcon(tiles, "🐸").Rotate(10);
    TileIcon(tiles, "🍓");
    TileIcon(tiles, "🍩").Rotate(-10);
    Body(dialog.body, "Put the tiles back and keep playing");
    PriceButton(dialog.body, "PlayOn", Tone::Go, "Play on", "100", {.size = ButtonSize::Large});
    // Both ways out only deactivate the root, so the same dialog can be shown again.
    ShowsOnClick(LinkButton(dialog.body, "GiveUp", "No, thanks"), dialog.root, false);
    ShowsOnClick(dialog.close, dialog.root, false);
    return dialog.root;
}

Ui::Node SampleReward(Ui::Node parent)
{
    const Ui::Node root = parent.Child("SampleReward");
    Background(root, "backgrounds/results");
    ConfettiRain(root);
    const Ui::Node column = root.Column({.spacing = 120});
    Banner(column, "Level 24 complete!", Tone::Danger, {860, 170});
    // The prize takes 420 by 420 in the column, however far the rays and the glow reach past it.
    // They are added before the picture so as to lie behind it, and the sparkles and the burst
    // after it.
    const Ui::Node prize = column.Child("Prize").Size(420);
    Rays(prize, 1000);
    Glow(prize, 800);
    Item(prize, "icons/coins_5", "500", 420);
    Sparkles(prize, {500, 500});
    ConfettiBurst(prize);
    ShowsOnClick(Button(column, "Continue", Tone::Go, "Continue", {.size = ButtonSize::Large}), root, false);
    return root;
}

Ui::Node SampleBusy(Ui::Node parent)
{
    const Ui::Node overlay = BusyOverlay(parent);
    // The overlay itself becomes a button, so that a tap on it puts it away.
    ShowsOnClick(overlay.Add<Ui::Button>(), overlay, false);
    return overlay;
}

Ui::Node SampleDebugPage(Ui::Node parent)
{
    const Plain::PageParts page = Plain::Page(parent, "SampleDebugPage", "Debug");
    const Ui::Node economy = Plain::Section(page.body, "Economy");
    Plain::Value(economy, "Coins", "1,250");
    const Ui::Node amount = Plain::Row(economy);
    Plain::TextInput(amount, "Amount", "Amount");
    Plain::Button(amount, "Add", "Add", Tone::Go);
    Plain::Button(amount, "Reset", "Reset", Tone::Danger);
    Plain::Toggle(economy, "Free", "Everything is free").Get<Ui::Toggle>()->SetIsOn(true);
    Plain::Slider(economy, "Speed").Get<Ui::Slider>()->SetValue(0.3f);
    Plain::Dropdown(economy, "Store", {"Local", "Failing"});
    Plain::Button(page.body, "Win", "Win the level");
    Plain::Label(page.body, "The last event, <as it was sent>:");
    Plain::Code(page.body, R"({"event": "level_won", "params": {"level": 24, "stars": 3}})");
    ShowsOnClick(page.close, page.root, false);
    return page.root;
}

}

Ui::Node BuildGallery(Ui::Node parent)
{
    const PageParts page = Page(parent, "Gallery", "Widgets");
    ShowsOnClick(page.close, page.root, false);
    const Ui::Node column = page.body.Column({.padding = {.top = 36}});
    const Ui::Node bar = TabBar(column).Width(1000);
    // Makes a list and the tab that goes with it, and returns the node to fill. "Buttons" gives a
    // tab named "ButtonsTab", as the header promises. The lambda refers to locals of this
    // function, so it must not outlive the call.
    const auto addTab = [&](const std::string& name) {
        const Ui::Scroller list = ScrollList(column, {}, 30);
        Tab(bar, name + "Tab", name, list.view);
        return list.content;
    };
    AddButtons(addTab("Buttons"));
    AddMeters(addTab("Meters"));
    AddControls(addTab("Controls"));

    const Ui::Node screens = addTab("Screens");
    // The list holds only the buttons. The screens are children of the page's root, so they don't
    // depend on which tab is open. A screen is built before its button, being an argument, and is
    // hidden at once.
    const auto addScreen = [&](const std::string& name, Ui::Node screen) {
        ShowsOnClick(Button(screens, "Show" + name, Tone::Calm, name), screen.Hidden(), true);
    };
    addScreen("Dialog", SampleDialog(page.root));
    addScreen("Reward", SampleReward(page.root));
    addScreen("Busy", SampleBusy(page.root));
    addScreen("Debug", SampleDebugPage(page.root));
    return page.root;
}

}
