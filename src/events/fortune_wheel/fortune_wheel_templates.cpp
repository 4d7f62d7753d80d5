/*
 * Builds the fortune wheel's scene in code: the panel with its wheel, the home and results
 * buttons, two framework popups and a test menu, all reached through BuildFortuneWheel. The
 * builders return references to the parts they make, and these become the wiring of FortuneWheel,
 * FortuneWheelViewMain and the controller. BuildPiece, BuildTry, BuildChestView and
 * BuildWheelButton are not called here but handed on as templates. The order of calls matters:
 * parts are made before the component that is wired to them, and the wheel's layers are added from
 * back to front.
 */
#include "events/fortune_wheel/fortune_wheel_templates.h"

#include "challenges/core/challenge_dev_menu_template.h"
#include "challenges/core/challenge_templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "events/fortune_wheel/fortune_wheel.h"
#include "events/fortune_wheel/fortune_wheel_controller.h"
#include "events/fortune_wheel/fortune_wheel_data_manager.h"
#include "events/fortune_wheel/fortune_wheel_home_button.h"
#include "events/fortune_wheel/fortune_wheel_piece.h"
#include "events/fortune_wheel/fortune_wheel_pointer_animation.h"
#include "events/fortune_wheel/fortune_wheel_properties.h"
#include "events/fortune_wheel/fortune_wheel_view_main.h"
#include "events/fortune_wheel/fortune_wheel_views.h"
#include "kit/kit.h"
#include "kit/plain.h"
#include "metagame/config/game_configuration.h"
#include "metagame/rewards/reward_view.h"
#include "scenes/home/home_screen_panel.h"

#include <cmath>
#include <numbers>

namespace Tumbletile
{

namespace
{

namespace Anchor = Ui::Anchor;

constexpr int DevMenuRow = 5;
constexpr float WheelSize = 700;
constexpr float RimSize = 810;
constexpr float PointerRoom = 40;
constexpr int OuterLights = 16;
// Puts the outer bulbs on the ring between the wheel's edge and the rim's: those radii are 350 and
// 405, and 378 is about halfway.
constexpr float OuterLightRadius = 378;
constexpr int InnerLights = 8;
// Below the hub's radius of 85, so that the inner bulbs stay on the hub: at 26 wide they reach out
// to 62 + 13 = 75.
constexpr float InnerLightRadius = 62;
constexpr float HubSize = 170;

Kit::Text Title()
{
    return Localized("dez_wheel_title", "Fortune wheel");
}

/// Fast at first, then a long slowing down.
Curve SpinCurve()
{
    // The value reaches 0.72 after a quarter of the time and 0.96 after 0.6 of it, so the last 40
    // percent of the time covers just 0.04. The wheel and the pointer both take their curve from
    // here.
    return Curve{{0, 0, {}, 4.0f}, {0.25f, 0.72f}, {0.6f, 0.96f}, {1, 1}};
}

// Angles start at the top and grow clockwise, hence the sine for x and the cosine for y: 0 degrees
// gives (0, radius) and 90 gives (radius, 0).
Vector2 OnCircle(float degrees, float radius)
{
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {radius * std::sin(radians), radius * std::cos(radians)};
}

// Makes one slice, hidden until the wheel uses it. The radial fill lets the wheel cut the image to
// the angle of a slot, so the number of slots is not fixed here.
Ref<FortuneWheelPiece> BuildPiece(Ui::Node parent)
{
    const auto root = parent.Child("Piece").Fill().NoTaps().Hidden();
    const auto image = root.Icon(Sprite::Load("fortune_wheel/slice")).Fill();
    image.Get<Ui::Image>()->SetFillMethod(Ui::FillMethod::Radial);
    const auto edge = root.Child("Edge").Fill();
    // Half the wheel long, 350 of 700, which is the length of a radius. The bar has a full-size
    // parent of its own, so it can be turned apart from the slice image.
    edge.Image(Kit::Frames::Rounded(4))
        .Size(8, WheelSize / 2)
        .At(Anchor::Top)
        .Get<Ui::Image>()
        ->SetColor(Color(1, 1, 1, 0.85f));
    const auto shineParent = root.Child("Shine").Fill().Hidden();
    const auto shine = Kit::Icon(shineParent, "effects/glow", 110).CenterAt(Anchor::Center);
    return root.Add<FortuneWheelPiece>(
        {.image = image, .edge2Parent = edge, .shineParent = shineParent, .shine = shine});
}

Ref<Ui::Toggle> BuildTry(Ui::Node parent)
{
    return Kit::IconToggle(parent, "SpinLeft", "glyphs/star", 64).NoTaps().Hidden();
}

Ref<ChestRewardView> BuildChestView(Ui::Node parent)
{
    const auto chest = Kit::Icon(parent, "icons/gift", 170).IgnoreLayout().CenterAt(Anchor::Center);
    return chest.Add<ChestRewardView>();
}

Ref<FortuneWheelWofPointerAnimation> BuildPointer(Ui::Node wheel)
{
    // Centred 14 below the top of the wheel's box and 160 tall, so it stands 80 - 14 = 66 above
    // that box. This root stays still while its child swings, which keeps the marks below in
    // place.
    const auto root = wheel.Child("Pointer").IgnoreLayout().Size(130, 160).CenterAt(Anchor::Top, {0, -14}).NoTaps();
    const auto pointer = root.Child("Swing").Fill().Pivot({0.5f, 0.8f});
    Kit::Icon(pointer, "fortune_wheel/pointer").Fill();
    // The nodes of size 0 mark where the shine and the glow begin and end. The start marks repeat
    // the offsets of the shine and the glow themselves, -24 and -40, so change both together.
    const auto start = root.Child("ShineStart").Size(0).CenterAt(Anchor::Top, {0, -24});
    const auto end = root.Child("ShineEnd").Size(0).CenterAt(Anchor::Bottom, {0, 30});
    const auto shine = Kit::Icon(pointer, "effects/sparkle", 44).CenterAt(Anchor::Top, {0, -24});
    const auto glowStart = root.Child("GlowStart").Size(0).CenterAt(Anchor::Top, {0, -40});
    const auto glowEnd = root.Child("GlowEnd").Size(0).CenterAt(Anchor::Center, {0, 10});
    const auto glow = Kit::Icon(pointer, "effects/glow", 70).CenterAt(Anchor::Top, {0, -40});
    return root.Add<FortuneWheelWofPointerAnimation>({
        .wofPointer = pointer,
        .wofPointerCurve = SpinCurve(),
        .wofShineTransform = shine,
        .wofStartTransform = start,
        .wofEndTransform = end,
        .wofCircleTransform = glow,
        .wofCircleStartTransform = glowStart,
        .wofCircleEndTransform = glowEnd,
    });
}

// Spreads the bulbs evenly, clockwise from the top: 16 stand 22.5 degrees apart and 8 stand 45
// apart. A count of 0 gives an empty list.
std::vector<Ref<Ui::Image>> BuildLights(Ui::Node wheel, int count, float radius, float size)
{
    std::vector<Ref<Ui::Image>> lights;
    for (int index = 0; index < count; ++index)
    {
        const float angle = 360.0f * static_cast<float>(index) / static_cast<float>(count);
        const auto bulb = Kit::Icon(wheel, "fortune_wheel/bulb", size)
                              .IgnoreLayout()
                              .CenterAt(Anchor::Center, OnCircle(angle, radius));
        // The list holds the light that lies over the bulb, not the bulb, so that the bulb stays
        // in view when its light is switched off.
        lights.push_back(Kit::Icon(bulb, "fortune_wheel/light").Fill().NoTaps());
    }
    return lights;
}

Ref<ChallengeMainPanel> BuildMainPanel(Ui::Node parent)
{
    auto dialog = ChallengeDialog(parent, "FortuneWheelPanel", Title());
    // Room above the rim for the pointer, which stands out above it, so that it does not hide the time left.
    dialog.body.Child("PointerRoom").Height(PointerRoom);
    const auto wheel = dialog.body.Child("Wheel").Size(RimSize);
    // From here on the children of the wheel are added from back to front: rays, rim, slices,
    // rewards, outer bulbs, hub, inner bulbs, pointer. Moving a call changes what covers what.
    const auto rays = Kit::Icon(wheel, "effects/rays", 1000)
                          .Tint(Kit::Palette::Sunlight)
                          .IgnoreLayout()
                          .CenterAt(Anchor::Center)
                          .NoTaps();
    Kit::Icon(wheel, "fortune_wheel/rim", RimSize).IgnoreLayout().CenterAt(Anchor::Center);
    const auto pieces = wheel.Child("Pieces").IgnoreLayout().Size(WheelSize).CenterAt(Anchor::Center).NoTaps();
    const auto rewards = wheel.Child("Rewards").IgnoreLayout().Size(WheelSize).CenterAt(Anchor::Center).NoTaps();
    const auto outer = BuildLights(wheel, OuterLights, OuterLightRadius, 46);
    Kit::Icon(wheel, "fortune_wheel/hub", HubSize).IgnoreLayout().CenterAt(Anchor::Center);
    const auto inner = BuildLights(wheel, InnerLights, InnerLightRadius, 26);
    const auto pointer = BuildPointer(wheel);

    const auto spin =
        Kit::Button(dialog.body, "SpinButton", Tone::Go, Localized("dez_wheel_spin", "Spin!"), {.icon = "icons/video"});
    const auto tries = dialog.body.Row({.spacing = 12}).Named("SpinsLeft").Height(70);
    const auto hint =
        Kit::Caption(dialog.body, Localized("dez_wheel_come_back", "Come back tomorrow for more spins!")).Hidden();

    // A child of the dialog's root and not of its body, so the flying reward is outside the body's
    // layout. It stays hidden until GiveRewardAnimation switches it on.
    const auto flight = dialog.root.Child("RewardFlight").Fill().NoTaps().Hidden();
    const auto particles = Kit::Sparkles(flight, {260, 260}).IgnoreLayout().CenterAt(Anchor::Center);

    const auto generator = wheel.Add<FortuneWheel>({
        .wheelPiece = BuildPiece,
        .piecesParent = pieces,
        .rewardsParent = rewards,
        .spinButton = spin,
        .watchAdImage = spin.icon,
        .spinButtonText = spin.label,
        .wofTryToggleTemplate = BuildTry,
        .wofTriesParent = tries,
        .raysImage = rays,
        .wofPointerAnimation = pointer,
        .outerRingLights = outer,
        .innerRingLights = inner,
        .spinCurve = SpinCurve(),
    });
    // The rewards node is shared: the view creates the reward views under it, and the generator,
    // which has it as rewardsParent, places and turns them.
    return dialog.root.Add<FortuneWheelViewMain>({
        .panel = dialog.parts,
        .wheelTransform = rewards,
        .generator = generator,
        .chestRewardViewTemplate = BuildChestView,
        .nextFreeSpinParent = hint,
        .rewardParent = flight,
        .rewardParticles = particles,
    });
}

Ref<ChallengeShowButton> BuildWheelButton(Ui::Node parent)
{
    const auto frame = ChallengeButtonFrame(parent, "FortuneWheelButton", Tone::Calm, "fortune_wheel/icon");
    const auto attention = Kit::Badge(Ui::Node(frame.parts.openButton), "!", Tone::Danger, 56).Hidden();
    return frame.root.Add<FortuneWheelHomeButton>(frame.parts, attention);
}

Ref<FortuneWheelDevMenu> BuildDevMenu(Ui::Node parent)
{
    namespace Plain = Kit::Plain;
    const auto menu = DevMenuFrame(parent, "FortuneWheelDevMenu", "Fortune wheel", {"Wheel", DevMenuRow});
    return menu.root.Add<FortuneWheelDevMenu>(menu.wiring,
                                              Plain::Button(menu.body, "ResetWheel", "Reset the day", Tone::Danger));
}

}

void FortuneWheelDevMenu::OnCreate()
{
    ChallengeDevMenu::OnCreate();
    // The controller is looked up at the tap and not before, because BuildFortuneWheel makes this
    // menu while it is still gathering the controller's parts.
    _resetButton->OnClick.Add(this, [this] {
        FortuneWheelController::Get()->DevelopmentReset();
        CloseDevMenu();
    });
}

Ref<BaseChallengeController> BuildFortuneWheel(Ui::Node canvas, Ref<HomeScreenPanel> home)
{
    const auto properties = GameConfiguration::Get().fortuneWheelProperties.As<FortuneWheelProperties>();
    // The templates are written into the shared configuration before the controller is added, so
    // that they are there when it comes to make its buttons. Home and results use the same one.
    properties->homeButtonTemplate = BuildWheelButton;
    properties->resultsButtonTemplate = BuildWheelButton;

    const auto root = canvas.Child("FortuneWheel");
    const auto activator = ChallengeDialog(root, "FortuneWheelActivator", Title());
    const auto ended = ChallengeDialog(root, "FortuneWheelEnded", Title());
    // Braced initialisers run from first to last: the data manager comes first, the main panel is
    // added to root after the two popups above, and the test menu comes last, on the home screen.
    // home is moved from there and must not be used afterwards.
    return root.Add<FortuneWheelController>(BaseChallengeController::Parts{
        .challengeDataManager = root.Add<FortuneWheelDataManager>(),
        .challengeActivatorPanel = activator.root.Add<FortuneWheelViewActivator>(activator.parts),
        .challengeMainPanel = BuildMainPanel(root),
        .challengeEndedPanel = ended.root.Add<FortuneWheelViewEnded>(ended.parts),
        .devMenu = BuildDevMenu(std::move(home)),
    });
}

}
