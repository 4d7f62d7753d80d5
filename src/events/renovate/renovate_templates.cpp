/*
 * Builds the node trees of the renovate event and hands their parts to the components that run
 * them. BuildRenovate is the entry: it makes the panels under one root, passes them to the
 * controller and connects the collectable events. The home button, the rooms and the step buttons
 * are not built there but passed on as functions: the settings hold the button builder, the main
 * panel builds a room for a theme, and the room's view takes step buttons from a pooled template.
 * Within each builder the nodes come first and the component last, because its wiring refers to
 * them.
 */
#include "events/renovate/renovate_templates.h"

#include "challenges/core/challenge_dev_menu_template.h"
#include "challenges/core/challenge_templates.h"
#include "challenges/widgets/collected_item_animation_home_screen.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "events/renovate/renovate_controller.h"
#include "events/renovate/renovate_data_manager.h"
#include "events/renovate/renovate_dev_menu.h"
#include "events/renovate/renovate_event_content.h"
#include "events/renovate/renovate_event_loader.h"
#include "events/renovate/renovate_event_view.h"
#include "events/renovate/renovate_header.h"
#include "events/renovate/renovate_home_button.h"
#include "events/renovate/renovate_panels.h"
#include "events/renovate/renovate_properties.h"
#include "events/renovate/renovation_button_controller.h"
#include "events/renovate/renovation_objects.h"
#include "events/trigger_clips.h"
#include "foundation/events/game_event_listener.h"
#include "kit/kit.h"
#include "kit/plain.h"
#include "metagame/config/game_configuration.h"
#include "metagame/events/meta_game_events.h"
#include "platform/localization/localized_rich_text.h"
#include "scenes/home/home_screen_panel.h"
#include "ui_toolkit/panels/panel_template.h"

#include <array>
#include <map>

namespace Tumbletile
{

namespace
{

namespace Anchor = Ui::Anchor;

constexpr int DevMenuRow = 10;
// The longer side of a room as it is shown. Rooms of different sizes are scaled to it, and the
// well in the main panel is 20 larger so that the room does not touch its edge.
constexpr float RoomSide = 860;
constexpr int GiftCount = 5;

Kit::Text Title()
{
    return Localized("dez_renovate_title", "Renovation");
}

// For labels whose text is not known while building. They are created with an empty text, and
// whoever holds the returned component sets the key and fallback later.
Ref<LocalizedRichText> LocalizedOn(Ui::Node label)
{
    return label.Add<LocalizedRichText>();
}

// The home button.

Ref<ChallengeShowButton> BuildRenovateButton(Ui::Node parent)
{
    // BuildRenovate registers this builder for the home button and for the results button, so a
    // change here shows in both.
    const auto frame = ChallengeButtonFrame(parent, "RenovateButton", Tone::Event, "renovate/button");
    const Ui::Node button = frame.parts.openButton;
    const auto attention = Kit::NotificationDot(button).Hidden();
    // Outside the layout, so that showing the tick does not shift the rest of the button.
    const auto claim = Kit::Icon(button, "icons/tick", 64).IgnoreLayout().CenterAt(Anchor::TopLeft, {30, -30}).Hidden();
    // Two points without size that only mark a path: a collected item starts 190 left of the
    // centre and ends in the centre, at the same height.
    const auto start = frame.root.Child("FlightStart").Size(0).IgnoreLayout().CenterAt(Anchor::Center, {-190, 10});
    const auto end = frame.root.Child("FlightEnd").Size(0).IgnoreLayout().CenterAt(Anchor::Center, {0, 10});
    // The item animation is passed as a function, so it is built under the owner given at the time
    // of the call and not together with the button.
    return frame.root.Add<RenovateHomeButton>({
        .button = frame.parts,
        .startTarget = start,
        .endTarget = end,
        .attentionIcon = attention,
        .claimIcon = claim,
        .collectedItemAnimationTemplate =
            [](Ref<SceneObject> owner) { return BuildCollectedItemAnimation(Ui::Node(owner)); },
        .timings = {},
        .labelHeight = 100,
    });
}

// The room.

Ref<RenovationButtonController> BuildStepButton(Ui::Node parent)
{
    // The button is built without knowing its step, since the pool calls this with a parent alone.
    // The star, the amounts and the empty claim text are placeholders, and the controller gets a
    // reference to each to fill them in.
    const auto root = parent.Child("RenovateStep").Size(200, 230).CenterAt(Anchor::Center);
    const auto group = root.Add<Ui::CanvasGroup>();
    const auto iconButton = Kit::RoundButton(root, "StepIcon", Tone::Card, "icons/star", 150);
    iconButton.CenterAt(Anchor::Center, {0, 30});
    // The animator sits on the root, but its shake clip is given only the content of the round
    // button, so the amount bubble and the claim button stay still while the icon shakes.
    const auto shaking = Ui::Node(iconButton.content);
    const auto animator = root.Add<Animator>();
    TriggerClips::AddShakeClip(*animator, shaking);
    const auto icon = Ui::Node(iconButton.icon);
    const auto bubble = Kit::Pill(root, "0/0", {.size = {170, 64}});
    bubble.IgnoreLayout().CenterAt(Anchor::Bottom, {0, 36});
    // Placed on the same point as the bubble, which it covers when both are visible: a step shows
    // either its amount or the claim button.
    const auto claim = Kit::Button(root, "StepClaim", Tone::Go, "", {.size = {210, 92}});
    claim.IgnoreLayout().CenterAt(Anchor::Bottom, {0, 36});
    const auto flying = root.Child("FlyIn").Size(150, 80).IgnoreLayout().CenterAt(Anchor::Center, {0, 30});
    // A group of its own lets the flying amount fade without fading the button, whose group is on
    // the root.
    const auto flyingGroup = flying.Add<Ui::CanvasGroup>();
    const auto flyingRow = flying.Row({.spacing = 4});
    const auto flyingIcon = Kit::Icon(flyingRow, "icons/star", 70);
    const auto flyingAmount = Kit::Label(flyingRow, "+0", {.size = 52, .wrap = false});
    // The fly-in begins here, 140 to the left and slightly higher than the place where it was laid
    // out, which is the centre of the icon.
    const auto start = root.Child("FlyInStart").Size(0).IgnoreLayout().CenterAt(Anchor::Center, {-140, 40});
    return root.Add<RenovationButtonController>({
        .icon = Ref<Ui::Image>(icon.Get<Ui::Image>()),
        .iconButton = iconButton.Get<Ui::Button>(),
        .iconAnimator = animator,
        .bubble = bubble,
        .button = claim.Get<Ui::Button>(),
        .buttonCG = group,
        .amountCollected = bubble.label.Get<Ui::Label>(),
        .localizedText = LocalizedOn(claim.label),
        .targetScale = 1,
        .targetScaleUpAnimation = 1.15f,
        .timings = {},
        .animationStart = start,
        .objectToBeAnimated = flying,
        .objectToBeAnimatedcCanvasGroup = flyingGroup,
        .animatedIcon = flyingIcon.Get<Ui::Image>(),
        .amountObtained = flyingAmount.Get<Ui::Label>(),
    });
}

// Makes one object of the room and picks its controller by kind. Either kind ends up as the common
// base type, so the steps can drive them without knowing which is which.
Ref<RenovationObjectBase> BuildRoomObject(Ui::Node room, const RenovateEventContent& content,
                                          const RenovationObjectDescription& object)
{
    const auto holder =
        room.Child(object.name).Size(object.width, object.height).CenterAt(Anchor::Center, {object.x, object.y});
    // Objects may lie over one another and near the step buttons, so they must not catch taps.
    holder.NoTaps();
    // The picture is a child of the holder because the clips are given the picture and its group.
    // The holder keeps the place and size from the description, and the sparkles, being children
    // of the holder, are not faded with the picture.
    const auto picture = holder.Child("Picture").Fill();
    picture.Image(content.Picture(object.art)).Fill();
    const auto group = picture.Add<Ui::CanvasGroup>();
    const auto animator = holder.Add<Animator>();
    // A thing to be cleaned away has to be visible before its step is done, so this branch returns
    // before the picture is hidden. It has no sparkles either.
    if (object.kind == RenovationObjectDescription::Kind::Clean)
    {
        TriggerClips::AddCleanClips(*animator, picture, group);
        return holder.Add<CleanAnimationController>(animator, Ref<Animator>());
    }
    TriggerClips::AddAppearClips(*animator, picture, group);
    // The sparkles are square on the longer side, so that they cover a long or a tall object
    // whole. For one of 300 by 120 they are 300 wide on appearing and 240 on disappearing.
    const float reach = std::max(object.width, object.height);
    const auto appear = Kit::Sparkles(holder, {reach, reach}).IgnoreLayout().CenterAt(Anchor::Center).Hidden();
    const auto disappear = Kit::Sparkles(holder, {reach * 0.8f, reach * 0.8f})
                               .IgnoreLayout()
                               .CenterAt(Anchor::Center)
                               .Tint(Color::Hex(0xE6DCCB))
                               .Hidden();
    // An object that a step adds starts out of sight; its controller holds the picture and shows
    // it when it is due.
    picture.Hidden();
    return holder.Add<RenovationObject>({
        .targetImage = picture,
        .targetAnim = animator,
        .appearParticles = appear,
        .disappearParticles = disappear,
    });
}

}

// The content has to outlive the room: the view keeps a function that refers to it and pointers to
// its step locations. RenovateViewMain sees to that by storing each room under a shared pointer to
// its content.
Ref<RenovateEventView> BuildRenovateRoom(Ref<SceneObject> parent, const RenovateEventContent& content)
{
    // Has to stay a reference. The spots below point into this description, and a local copy would
    // leave them dangling on return.
    const RenovateRoomDescription& description = content.templateViewOfEvent;
    const Ui::Node holder(parent);
    // The positions in a description are in its own units, and the scale on the room's node fits
    // them all at once. A room of 1720 by 1200 gets 860 / 1720 = 0.5 and shows at 860 by 600.
    // Clipping cuts off what reaches over its edge.
    const auto room = holder.Child("Room_" + content.name)
                          .Size(description.width, description.height)
                          .CenterAt(Anchor::Center)
                          .Scale(RoomSide / std::max(description.width, description.height))
                          .Clipped();
    const auto background = room.Image(content.Picture(description.background)).Fill().NoTaps().Hidden();

    // Steps refer to objects by name, so the objects have to be built first and names have to be
    // unique in a room: a second object of the same name would take the entry of the first, which
    // no step could then reach.
    std::map<std::string, Ref<RenovationObjectBase>, std::less<>> objects;
    const auto objectLayer = room.Child("Objects").Fill().NoTaps().Hidden();
    for (const RenovationObjectDescription& object : description.objects)
        objects[object.name] = BuildRoomObject(objectLayer, content, object);

    std::vector<Ref<RenovationStepObjectController>> steps;
    for (const RenovationStepDescription& step : description.stepAnimationObjects)
    {
        // A substep that names an object the room does not have makes at() throw
        // std::out_of_range, so a wrong description stops the building of the room.
        std::vector<RenovationStepObjectController::Substep> substeps;
        for (const RenovationStepSubstep& substep : step.renovationSubsteps)
            substeps.push_back({.description = substep, .renovationObject = objects.at(substep.renovationObject)});
        steps.push_back(
            room.Child("Step" + std::to_string(step.stepId))
                .Add<RenovationStepObjectController>(step.stepId, step.animationDuration, std::move(substeps)));
    }

    const auto confetti = Kit::ConfettiRain(room).Hidden();
    const auto spotLayer = room.Child("Spots").Fill().Hidden();
    std::vector<RenovateEventView::Spot> spots;
    for (const RenovateStepButtonHolder& location : description.stepLocations)
    {
        // A spot is a bare position without size. The step button that belongs there is taken from
        // the template by the view, and the pointer tells it which location the spot stands for.
        const auto spot = spotLayer.Child("Spot").Size(0).CenterAt(Anchor::Center, {location.x, location.y});
        spots.push_back({.holder = &location, .transform = spot});
    }

    // Built with an empty caption and filled from the description, so each theme can bring its own
    // instruction and height for the banner.
    const auto banner = Kit::Banner(room, "", Tone::Calm, {820, 150});
    banner.IgnoreLayout().CenterAt(Anchor::Center, {0, description.tutorialBannerY}).NoTaps().Hidden();
    const auto tutorialText = LocalizedOn(banner.label);
    tutorialText->SetLocalizationKey(description.tutorialLocalizationKey, description.tutorialFallback);
    // A room needs at least one step location, or at() throws here. The tutorial hand is set
    // beside the first: for a location at (-200, 100) it stands at (-50, 60), so it does not hide
    // the button.
    const RenovateStepButtonHolder& first = description.stepLocations.at(0);
    const auto hand = Kit::Icon(room, "icons/hand", 130)
                          .IgnoreLayout()
                          .CenterAt(Anchor::Center, {first.x + 150, first.y - 40})
                          .NoTaps()
                          .Hidden();
    Kit::Pulse(hand, 0.12f);

    // One bubble above its spot with the tail below, and one below it with the tail above.
    const auto bubble = room.Child("RenovatePlayMore").Size(0).CenterAt(Anchor::Center).Hidden();
    // The group sits on the common parent, so one fade serves whichever of the two bubbles is in
    // use.
    const auto bubbleGroup = bubble.Add<Ui::CanvasGroup>();
    std::array<Ref<Ui::Button>, 2> plays;
    std::array<Ref<SceneObject>, 2> sides;
    for (const Ui::Edge tail : {Ui::Edge::Bottom, Ui::Edge::Top})
    {
        const auto side =
            Kit::Bubble(bubble, Localized("dez_renovate_play_more", "Win levels to collect more tools!"), tail, 420);
        side.IgnoreLayout().At(Anchor::Center);
        const auto play = Kit::Button(side, "RenovatePlayMore", Tone::Go, Localized("dez_renovate_play", "Play"),
                                      {.size = {260, 100}});
        // Index 0 is the bubble above the spot and index 1 the one below it. Both arrays have to
        // use the same index, so that a side and its play button stay a pair.
        const std::size_t index = tail == Ui::Edge::Bottom ? 0 : 1;
        plays[index] = play.Get<Ui::Button>();
        sides[index] = side;
    }

    // The stages are listed from back to front: background, objects, spots. All three were hidden
    // above, so the room starts empty and the view brings them in.
    return room.Add<RenovateEventView>({
        .picture = [&content](const std::string& name) { return content.Picture(name); },
        .stepLocations = std::move(spots),
        .buttonTemplate = PooledTemplate<RenovationButtonController>("RenovateStepButton", BuildStepButton),
        .stepAnimationObjects = std::move(steps),
        .confettiParticles = confetti,
        .tutorialHand = hand,
        .tutorialBanner = banner,
        .tutorialText = tutorialText,
        .playMorePopup = bubble,
        .playMoreSides = sides,
        .playMoreButtons = plays,
        .playMoreCanvasGroup = bubbleGroup,
        .showDuration = description.showDuration,
        .shakeWaitMinRange = description.shakeWaitMinRange,
        .shakeWaitMaxRange = description.shakeWaitMaxRange,
        .shakeButtonWaitAnimation = description.shakeButtonWaitAnimation,
        .unveilStages = {background, objectLayer, spotLayer},
    });
}

namespace
{

// The panels.

/// The reward box goes on `overlay`, so that it lies over the room.
Ref<RenovateHeader> BuildHeader(Ui::Node body, Ui::Node overlay)
{
    // The header fills the place it is given, while the reward box goes to another parent. The box
    // is therefore outside this group, and fading the header does not fade it.
    const auto root = body.Child("RenovateHeader").Fill();
    const auto group = root.Add<Ui::CanvasGroup>();
    const auto bar = Kit::ProgressBar(root, Tone::Event, 56);
    bar.IgnoreLayout().Size(800, 56).CenterAt(Anchor::Bottom, {-30, 40});
    const auto fill = bar.fill.Get<Ui::Image>();
    std::vector<Ref<Ui::Button>> gifts;
    for (int index = 0; index < GiftCount; ++index)
    {
        // The bar is 800 wide and centred on -30, so it runs from -430 to 370. The gifts stand at
        // the ends of its fifths, at -270, -110, 50, 210 and 370, the last and largest at the very
        // end. A change to the bar's width or offset has to be made here too.
        const float x = -430 + 800 * static_cast<float>(index + 1) / GiftCount;
        const auto gift = Kit::IconButton(root, "RenovateGift" + std::to_string(index + 1), Tone::Gold, "icons/gift",
                                          index == GiftCount - 1 ? 120 : 96);
        gift.IgnoreLayout().CenterAt(Anchor::Bottom, {x, 110});
        gifts.push_back(gift.Get<Ui::Button>());
    }
    const auto box = Kit::Bubble(overlay, "", Ui::Edge::Top, 460);
    box.IgnoreLayout().At(Anchor::Top, {0, -300});
    // The bubble comes with a caption, which is empty here. It is hidden so that the row of
    // rewards has the box to itself.
    Ui::Node(box.label).Hidden();
    const auto rewards = box.Row({.spacing = 16}).Height(160).Named("RenovateGiftRewards");
    return root.Add<RenovateHeader>({
        .giftButtons = gifts,
        .rewardsObj = box,
        .rewardsRow = rewards,
        .sliderImg = fill,
        .sliderText = bar.label.Get<Ui::Label>(),
        .canvasGroup = group,
        .rewardsButtonsXOffset = 0,
    });
}

// Also returns the header through the parameter, because the controller needs it as well as the
// panel.
Ref<RenovateViewMain> BuildMainPanel(Ui::Node parent, Ref<RenovateHeader>& header)
{
    auto dialog = ChallengeDialog(parent, "RenovatePanel", Title());
    const auto header_ = dialog.body.Child("RenovateHeaderPlace").Size(880, 190);
    const auto holder = Kit::Well(dialog.body).Named("RenovateRoom").Size(RoomSide + 20, RoomSide + 20);
    const auto buttons = dialog.body.Row({.spacing = 30}).Named("RenovateBottom").Height(160);
    // The overlay hangs on the window and not on the body, which puts the reward box above the
    // room. It covers the whole window, so without NoTaps it would catch the taps meant for the
    // room and the buttons.
    header = BuildHeader(header_, dialog.window.Child("RenovateOverlay").Fill().NoTaps());
    const auto buttonsGroup = buttons.Add<Ui::CanvasGroup>();
    const auto info = Kit::RoundButton(buttons, "RenovateInfo", Tone::Calm, "icons/info", 130);
    const auto play = Kit::Button(buttons, "RenovatePlay", Tone::Go, Localized("dez_renovate_play", "Play"));
    // The close button and the time label are those of the dialog's own frame, passed a second
    // time because the panel's own wiring asks for them. The room is passed as a function, since
    // its theme is not known yet.
    return dialog.root.Add<RenovateViewMain>({
        .panel = dialog.parts,
        .closeButton = dialog.parts.closeButton,
        .renovateHolder = holder,
        .header = header,
        .infoButton = info.Get<Ui::Button>(),
        .playButton = play.Get<Ui::Button>(),
        .botButtonsCanvasGroup = buttonsGroup,
        .timeText = dialog.parts.timeRemainingText,
        .buildRoom = BuildRenovateRoom,
    });
}

Ref<RenovateViewActivator> BuildActivatorPanel(Ui::Node parent)
{
    auto dialog = ChallengeDialog(parent, "RenovateActivator", Title());
    const auto title = Kit::Heading(dialog.body, "");
    const auto well = Kit::Well(dialog.body).Size(780, 600);
    // Wider than the well and outside its layout, so the rays spread behind the picture without
    // pushing it aside.
    Kit::Rays(well, 900).IgnoreLayout().CenterAt(Anchor::Center).NoTaps();
    // Starts without a sprite. With its aspect preserved, a theme picture of any shape is fitted
    // into 700 by 560 and not stretched.
    const auto hero = well.Icon(Sprite()).Size(700, 560).IgnoreLayout().CenterAt(Anchor::Center);
    hero.Get<Ui::Image>()->SetPreserveAspect(true);
    const auto text = Kit::Body(dialog.body, "");
    const auto start = Kit::Button(dialog.body, "RenovateStart", Tone::Go, "");
    // Has to be set before the wiring below, which takes the parts by value; set later, the base
    // panel would not get its continue button.
    dialog.parts.continueButton = start.Get<Ui::Button>();
    return dialog.root.Add<RenovateViewActivator>({
        .panel = dialog.parts,
        .titleLocalized = LocalizedOn(title),
        .startLabel = LocalizedOn(start.label),
        .levelLabelUnder = LocalizedOn(text),
        .heroImage = hero.Get<Ui::Image>(),
        .startButton = start.Get<Ui::Button>(),
        .canvasGroup = dialog.root.Add<Ui::CanvasGroup>(),
    });
}

Ref<RenovateViewInfo> BuildInfoPanel(Ui::Node parent)
{
    const auto dialog = Kit::Dialog(parent, "RenovateInfo", Localized("dez_renovate_info_title", "How to renovate"),
                                    {.tone = Tone::Event});
    const auto picture = dialog.body.Icon(Sprite()).Size(640, 400);
    picture.Get<Ui::Image>()->SetPreserveAspect(true);
    // One entry makes one row, in this order. The panel works on the list of groups it is given,
    // so a point can be added here alone.
    const std::pair<const char*, const char*> points[] = {
        {"dez_renovate_info_1", "Win levels to collect tools."},
        {"dez_renovate_info_2", "Tools fill the steps of the room."},
        {"dez_renovate_info_3", "Renovate each full step to change the room."},
        {"dez_renovate_info_4", "Finish a set of steps to open its gift!"},
    };
    std::vector<Ref<Ui::CanvasGroup>> items;
    const auto list = Kit::Well(dialog.body).Named("RenovateInfoPoints");
    for (const auto& [key, fallback] : points)
    {
        const auto row = list.Row({.spacing = 20}).Height(96);
        Kit::Icon(row, "icons/tick", 64);
        Kit::Body(row, Localized(key, fallback), TextAlign::Left).Grow();
        // Each row gets a group of its own, so the panel can reveal the points one after another.
        items.push_back(row.Add<Ui::CanvasGroup>());
    }
    const auto ok = Kit::Button(dialog.body, "RenovateInfoOk", Tone::Go, Localized("dez_renovate_info_ok", "Got it!"));
    Ref<Ui::Button> close = dialog.close.Get<Ui::Button>();
    // Clicks the close button instead of closing the dialog itself, so both buttons run the same
    // handlers and cannot drift apart.
    ok.Get<Ui::Button>()->OnClick.Add(close.Get(), [close] { close->Click(); });
    return dialog.root.Add<RenovateViewInfo>({
        .panel = DialogPanel(dialog),
        .closeButton = close,
        .listOfItems = items,
        .imageToLoadInto = picture.Get<Ui::Image>(),
    });
}

Ref<RenovateViewExtend> BuildExtendPanel(Ui::Node parent)
{
    const auto dialog = Kit::Dialog(parent, "RenovateExtend", Title(), {.tone = Tone::Event});
    const auto extend =
        Kit::Button(dialog.body, "RenovateExtendButton", Tone::Go, Localized("dez_renovate_extend", "Extend"));
    return dialog.root.Add<RenovateViewExtend>({
        .panel = DialogPanel(dialog),
        .closeButton = dialog.close.Get<Ui::Button>(),
        .extendButton = extend.Get<Ui::Button>(),
    });
}

Ref<RenovateViewEnded> BuildEndedPanel(Ui::Node parent)
{
    // The frame stays empty, because this panel takes nothing but the common parts.
    auto dialog = ChallengeDialog(parent, "RenovateEnded", Title());
    return dialog.root.Add<RenovateViewEnded>(dialog.parts);
}

Ref<RenovateDevMenu> BuildDevMenu(Ui::Node parent)
{
    namespace Plain = Kit::Plain;
    const auto menu = DevMenuFrame(parent, "RenovateDevMenu", "Renovate", {"Renovate", DevMenuRow});
    const auto tier = Plain::Row(Plain::Section(menu.body, "Tier"));
    const auto next = Plain::Button(tier, "RenovateNextTier", "Next tier");
    const auto five = Plain::Button(tier, "RenovateAddFive", "+5 each");
    const auto all = Plain::Button(tier, "RenovateCompleteAll", "Complete all");
    const auto steps = Plain::Section(menu.body, "Steps");
    std::vector<Ref<RenovateStepDevButton>> rows;
    // Three rows, as many as the steps in each default tier after the start tier. The names count
    // from 1, so the first row has RenovateLess1 and RenovateMore1.
    for (int index = 0; index < 3; ++index)
    {
        const auto row = Plain::Row(steps);
        const auto image = row.Icon(Sprite()).Size(72);
        const auto title = Plain::Label(row, "Step");
        const auto count = Plain::Label(row, "0/0");
        const auto less = Plain::Button(row, "RenovateLess" + std::to_string(index + 1), "−1");
        const auto more = Plain::Button(row, "RenovateMore" + std::to_string(index + 1), "+1");
        rows.push_back(row.Add<RenovateStepDevButton>({
            .collectableImage = image.Get<Ui::Image>(),
            .stepTitle = title.Get<Ui::Label>(),
            .activeStep = count.Get<Ui::Label>(),
            .increaseButton = more.Get<Ui::Button>(),
            .decreaseButton = less.Get<Ui::Button>(),
        }));
    }
    const auto theme = Plain::Row(Plain::Section(menu.body, "Theme"));
    const auto dropdown = Plain::Dropdown(theme, "RenovateTheme");
    const auto change = Plain::Button(theme, "RenovateChangeTheme", "Change");
    const auto room = Plain::Section(menu.body, "Room objects");
    const auto moves = Plain::Row(room);
    const auto previous = Plain::Button(moves, "RenovateObjectPrevious", "<");
    const auto number = Plain::Label(moves, "0");
    const auto following = Plain::Button(moves, "RenovateObjectNext", ">");
    const auto acts = Plain::Row(room);
    // Members of a braced list are evaluated from left to right, so the four buttons made inside
    // it stand in the row as Play, Show, Hide, Reset. Reordering them changes the menu.
    const auto stepper = room.Add<RenovateTemporaryDebug>({
        .next = following.Get<Ui::Button>(),
        .previous = previous.Get<Ui::Button>(),
        .unlock = Plain::Button(acts, "RenovateObjectPlay", "Play").Get<Ui::Button>(),
        .show = Plain::Button(acts, "RenovateObjectShow", "Show").Get<Ui::Button>(),
        .hide = Plain::Button(acts, "RenovateObjectHide", "Hide").Get<Ui::Button>(),
        .reset = Plain::Button(acts, "RenovateObjectReset", "Reset").Get<Ui::Button>(),
        .step = number.Get<Ui::Label>(),
    });
    // The reset button is made while this list is evaluated, after the sections above, and so
    // comes at the bottom of the menu, away from the others.
    return menu.root.Add<RenovateDevMenu>({
        .menu = menu.wiring,
        .IncreaseTierButton = next.Get<Ui::Button>(),
        .AddFiveButton = five.Get<Ui::Button>(),
        .CompleteAllStepsButton = all.Get<Ui::Button>(),
        .ResetButton = Plain::Button(menu.body, "RenovateReset", "Reset the period", Tone::Danger).Get<Ui::Button>(),
        .themeDropdown = dropdown.Get<Ui::Dropdown>(),
        .changeTheme = change.Get<Ui::Button>(),
        .steps = rows,
        .stepper = stepper,
    });
}

}

// Puts the event together once for a canvas and returns its controller as the common base type, so
// the caller can treat it like any other challenge.
Ref<BaseChallengeController> BuildRenovate(Ui::Node canvas, Ref<HomeScreenPanel> home)
{
    const auto properties = GameConfiguration::Get().renovateProperties.As<RenovateProperties>();
    // Set on the shared settings object, from which the buttons are built later.
    properties->homeButtonTemplate = BuildRenovateButton;
    properties->resultsButtonTemplate = BuildRenovateButton;

    const auto root = canvas.Child("Renovate");
    root.Add<RenovateEventLoader>();
    Ref<RenovateHeader> header;
    // Has to run before the controller is made: it fills the header, which the wiring below passes
    // on by itself and which the main panel already holds.
    const auto mainPanel = BuildMainPanel(root, header);
    // The data manager gets a function that returns the settings object itself and not a copy, so
    // a list of themes replaced later is seen at the next read. The dev menu is built under the
    // home screen and not under the root; home is moved from there and must not be used
    // afterwards.
    const auto controller = root.Add<RenovateController>({
        .challenge =
            {
                .challengeDataManager =
                    root.Add<RenovateDataManager>([properties]() -> const RenovateProperties& { return *properties; }),
                .challengeActivatorPanel = BuildActivatorPanel(root),
                .challengeMainPanel = mainPanel,
                .challengeEndedPanel = BuildEndedPanel(root),
                .devMenu = BuildDevMenu(std::move(home)),
            },
        .header = header,
        .infoView = BuildInfoPanel(root),
        .extendView = BuildExtendPanel(root),
        .mainView = mainPanel,
    });
    // Connected last, because both handlers are methods of the controller that was just made.
    Listen(root, MetaGameEvents::Get().startCollectableHandlers, controller, &RenovateController::StartHandler);
    Listen(root, MetaGameEvents::Get().stopCollectableHandlers, controller, &RenovateController::StopHandler);
    return controller;
}

}
