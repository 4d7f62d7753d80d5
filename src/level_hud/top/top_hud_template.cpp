/*
 * Builds the nodes of the top band and wires them into the component that runs it. The header
 * holds the level pill, the timer and the counters. Below it the goals stand in a tray on a canvas
 * of their own, which is returned beside the component so that a caller can treat it apart from
 * the rest. The freeze bar, the flakes and the added-time label start hidden, and the component
 * shows them when needed.
 */
#include "level_hud/top/top_hud.h"

#include "engine/ui/canvas.h"
#include "kit/kit.h"
#include "metagame/collectables/collectable_templates.h"
#include "platform/localization/localized_rich_text.h"
#include "tile_match/level_data/constants.h"

namespace Tumbletile
{

namespace
{

namespace Anchor = Ui::Anchor;

constexpr float HeaderHeight = 150;
constexpr float GoalsHeight = 184;
constexpr float GoalSide = 140;
constexpr float GoalSpacing = 22;
constexpr float TrayPadding = 30;
constexpr Color Ice = Color::Hex(0xC9F2FF);

// The parts of the timer that the component changes while a level runs. The pill and the stopwatch
// stay as built and are left out.
struct TimerParts
{
    Ui::Node label;
    Ui::Node freezeFill;
    Ui::Node leftFlake;
    Ui::Node rightFlake;
};

TimerParts BuildTimer(Ui::Node header)
{
    const auto pill = header.Child("Timer").Size(330, 100).At(Anchor::Center);
    pill.Icon(Kit::Frames::Pill(100)).Fill({.left = 24});
    const auto fill =
        pill.Icon(Kit::Frames::Fill(Tone::Calm, 84)).Fill({.left = 70, .right = 8, .top = 8, .bottom = 8});
    // The component drains the bar through its fill amount, which the horizontal method turns into
    // a width.
    fill.Named("FreezeFill").Hidden().Get<Ui::Image>()->SetFillMethod(Ui::FillMethod::Horizontal);
    Kit::Icon(pill, "icons/stopwatch", 124).CenterAt(Anchor::Left, {46, 4});

    // The usual outline would drown red digits.
    const auto label = Kit::Label(pill, "", {.size = 62, .outline = {}, .wrap = false}).Named("TimerText");
    label.Get<Ui::Label>()->SetOutline(0.035f, Kit::Palette::Navy);

    const auto flake = [&](Vector2 side, Vector2 offset) {
        // Starts at scale 0, because the component only scales a flake up to 1 and would otherwise
        // have nothing to grow on the first freeze.
        return Kit::Icon(pill, "icons/freeze", 76).CenterAt(side, offset).Scale(0).Hidden();
    };
    return {
        .label = label.Fill({.left = 104, .right = 28}),
        .freezeFill = fill,
        .leftFlake = flake(Anchor::Left, {0, -26}),
        .rightFlake = flake(Anchor::Right, {-2, -26}),
    };
}

std::vector<Ref<Ui::RectTransform>> BuildGoalSlots(Ui::Node tray)
{
    std::vector<Ref<Ui::RectTransform>> slots;
    // The component shows no more goals than there are slots, so this number is also the limit on
    // visible goals.
    for (int i = 0; i < Constants::MaxGoalKinds; ++i)
        slots.push_back(tray.Child("GoalSlot").Size(GoalSide));
    return slots;
}

}

TopHudParts BuildTopHud(Ui::Node canvas)
{
    // The height is 150 + 184 + 8 = 342. This node is also wired as the HUD's bound, so a change
    // here moves the bottom edge that the component reports.
    const auto hud = Kit::SafeArea(canvas).Child("TopHud").Dock(Ui::Edge::Top, HeaderHeight + GoalsHeight + 8);
    const auto header = hud.Child("Header").Dock(Ui::Edge::Top, HeaderHeight);

    const auto level = Kit::Pill(header, "", {.size = {280, 84}});
    level.Named("LevelPill").At(Anchor::Left, {32, 0});
    const TimerParts timer = BuildTimer(header);

    // Counters are drawn for panels, where they have more room.
    const auto counters = header.Row({.spacing = -30}).Named("Collectables").Size(420, 160).Scale(0.62f);
    // Scaled by 0.62, the row of 420 by 160 takes up about 260 by 99 and so fits the header's
    // height of 150.
    counters.CenterAt(Anchor::Center, {286, 0});

    const auto goals = hud.Child("Goals").Dock(Ui::Edge::Top, GoalsHeight, {.top = HeaderHeight}).With<Ui::Canvas>();
    // As wide as all its slots: the goals of a level take the first, and a goal that is met leaves its slot, so the
    // rest close up from the tray's start.
    constexpr float TrayWidth =
        Constants::MaxGoalKinds * GoalSide + (Constants::MaxGoalKinds - 1) * GoalSpacing + 2 * TrayPadding;
    const auto tray =
        goals.Row({.spacing = GoalSpacing, .padding = Ui::Insets::Symmetric(TrayPadding, 0), .align = Anchor::Left})
            .Named("Tray");
    // With four kinds, for example, the width would be 4 * 140 + 3 * 22 + 2 * 30 = 686.
    tray.Size(TrayWidth, GoalsHeight).At(Anchor::Center);
    // The tray is a row, so its decorations must ignore the layout or they would take up places
    // meant for the slots.
    const auto lip = tray.Icon(Kit::Frames::Outline(52, 3)).IgnoreLayout().Fill(-5).Opacity(0.35f);
    const auto ground = tray.Icon(Kit::Frames::Rounded(48)).IgnoreLayout();
    const auto rim = tray.Icon(Kit::Frames::Outline(48, 3)).IgnoreLayout();
    // Faint sockets in the tray itself, not in the slots, so that the places a level leaves empty, or that its met
    // goals leave, read as the tray's own and stay where they are.
    for (int i = 0; i < Constants::MaxGoalKinds; ++i)
    {
        // The center of each socket matches that of its slot in a full row: 30 + 70 = 100 for the
        // first, 262 for the second. At 140 - 24 = 116, a socket is smaller than its slot.
        const float x = TrayPadding + GoalSide / 2 + static_cast<float>(i) * (GoalSide + GoalSpacing);
        tray.Icon(Kit::Frames::Rounded(30))
            .IgnoreLayout()
            .Named("GoalSocket")
            .Size(GoalSide - 24)
            .CenterAt(Anchor::Left, {x, 0})
            .Tint(Color::White().WithAlpha(0.07f));
    }

    const auto addedTime = Kit::Title(hud, "", Tone::Go, 110).Named("AddedTime").Size(500, 140);
    // The component records this position as the label's home. From here the label rises to a
    // height of -75, the middle of the header.
    addedTime.CenterAt(Anchor::Top, {0, -820}).Hidden();

    const auto component = hud.NoTaps().Add<TopHud>({
        .topHudBound = hud,
        .levelIndexText = level.label.Add<LocalizedRichText>("hud_level", "Level {0}", std::vector<std::string>{""}),
        .timerText = timer.label,
        .increaseTimerText = addedTime,
        .increaseTimerTextDestination = {38, -HeaderHeight / 2},
        .outsideSlot = goals.Child("OutsideSlot").Size(140).CenterAt(Anchor::Right, {200, 0}),
        .targetSlots = BuildGoalSlots(tray),
        .targetsBackgroundBorder1 = lip,
        .targetsBackgroundBorder2 = rim,
        .targetsBackground = ground,
        .collectableParent = counters,
        .collectableUITemplate = BuildCollectableView,
        .freezeIconLeft = timer.leftFlake,
        .freezeIconRight = timer.rightFlake,
        .freezeFillBarImage = timer.freezeFill,
        .textFrozenColor = Ice,
    });
    return {.hud = component, .focusCanvas = goals};
}

}
