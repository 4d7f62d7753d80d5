/*
 * Builds the object tree of the plainer results screen and hands its pieces to `ResultsPanel` as
 * wiring. The title and the buttons hang on the stage itself, while stars, time and collected
 * things sit in a middle part that is scaled down when height is short. The panel later moves the
 * stars and the time according to whether the card of collected things is shown.
 */
#include "ads/helper/mrec_helper.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "kit/kit.h"
#include "metagame/collectables/collectable_templates.h"
#include "scenes/results/goal_reached_sfx.h"
#include "scenes/results/results_panel.h"
#include "ui_toolkit/panels/panel_template.h"

namespace Tumbletile
{
namespace
{

namespace Anchor = Ui::Anchor;

constexpr float MiddleHeight = 960;

/// Shrinks the middle of the screen, which is `MiddleHeight` tall, into what the medium rectangle leaves of it.
class ShrunkToRoom final : public Component
{
public:
    explicit ShrunkToRoom(Ref<SceneObject> content) : _content(std::move(content)) {}

    void OnLateUpdate() override
    {
        // A room 720 high gives 720 / 960 = 0.75. A taller room than the middle needs stays at 1,
        // and even a height of zero leaves 0.1, so the scale never reaches zero.
        const float room = Ui::RectTransform::Of(*Owner()).Height();
        _content->SetLocalScale(std::clamp(room / MiddleHeight, 0.1f, 1.0f));
    }

private:
    Ref<SceneObject> _content;
};

// The container is moved as one piece. The list holds just the filled stars; the empty ones behind
// them stay visible for stars that were not earned.
struct StarSlots
{
    Ui::Node container;
    std::vector<Ref<Ui::Image>> stars;
};

/// Each star pops up in the middle and settles into its own place.
StarSlots BuildStars(Ui::Node parent)
{
    struct Place
    {
        Vector2 at;
        float size;
        float tilt;
    };
    // Left, middle, right. The order matters: the panel reveals stars from the front of the list
    // and plays the big star's sound for index 1.
    constexpr Place Places[] = {{{-270, -30}, 250, 14}, {{0, 30}, 330, 0}, {{270, -30}, 250, -14}};
    const auto container = parent.Child("Stars").Size(860, 360);
    std::vector<Ref<Ui::Image>> stars;
    for (const Place& place : Places)
    {
        const auto slot =
            container.Child("StarSlot").Size(place.size).CenterAt(Anchor::Center, place.at).Rotate(place.tilt);
        Kit::Icon(slot, "icons/star_empty", place.size).CenterAt(Anchor::Center);
        const auto star = Kit::Icon(slot, "icons/star", place.size).Named("Star").CenterAt(Anchor::Center);
        // Cancels the slot's own place to start near the middle. Leaving the tilt aside, the left
        // slot at {-270, -30} gets the offset {270, 90}, which is {0, 60} in the container. The
        // panel records this start and later moves the star to its slot's centre.
        star.Offset({-place.at.x, 60 - place.at.y});
        stars.push_back(star);
    }
    return {container, stars};
}

}

Ref<ResultsPanel> BuildLegacyResultsPanel(Ui::Node parent)
{
    const auto root = parent.Child("ResultsPanel");
    const auto dim = Kit::Dim(root);
    const auto container = root.Child("Container");
    const auto content = container.Child("Content");
    Kit::Background(content, "backgrounds/results");
    Kit::ConfettiRain(content);
    const auto stage = Kit::SafeArea(content).Child("Stage").With<MrecClearance>();

    const auto title = Kit::Banner(stage, "", Tone::Danger, {780, 170});
    title.CenterAt(Anchor::Top, {-20, -130});
    // The insets keep the middle clear of the title above and the button below. The room follows
    // the stage's height, which is what `ShrunkToRoom` measures.
    const auto room = stage.Child("Room").Fill({.top = 230, .bottom = 290});
    const auto middle = room.Child("Middle").Size(960, MiddleHeight).CenterAt(Anchor::Center);
    room.Add<ShrunkToRoom>(middle.Object());

    const auto stars = BuildStars(middle);
    const auto time = Kit::Pill(middle, "", {.icon = "icons/stopwatch", .size = {400, 116}});
    time.Named("Time");

    const auto card = Kit::Card(middle).Named("Collected").Width(820).FitHeight();
    card.AsColumn({.spacing = 10, .padding = {.top = 30, .bottom = 40 + Kit::Frames::CardFoot}});
    Kit::Heading(card, Localized("results_collected", "Collected")).Height(70);
    // The panel destroys this row's children for each result, so anything permanent, such as the
    // heading, belongs in the card instead.
    const auto row = card.Row({.spacing = 46}).Named("Collectables").Height(180);

    const auto continueButton = Kit::Button(stage, "Continue", Tone::Go, Localized("results_continue", "Continue"),
                                            {.size = Kit::ButtonSize::Large});
    continueButton.CenterAt(Anchor::Bottom, {0, 150});

    // Only a starting place for stars and time: `SetupContainers` sets both anew on each show. The
    // card keeps the position given here.
    Ui::Node(stars.container).CenterAt(Anchor::Center);
    Ui::Node(time).CenterAt(Anchor::Center);
    card.CenterAt(Anchor::Center, {0, -290});

    PanelSettings settings = FadingPanel;
    settings.dontDisableContainer = false;
    // The second of the results parts stays empty, as this screen has no columns for challenge
    // buttons. With the card shown, the stars, 360 high at 260, reach down to 80 and the time, 116
    // high at -10, reaches up to 48. Without it both move down.
    return root.Add<ResultsPanel>({
        .results = {CustomPanel(root, container, dim, settings),
                    {},
                    BuildGoalReached(container),
                    content,
                    time.label,
                    continueButton,
                    Kit::CloseButton(stage).At(Anchor::TopRight, {-30, -30})},
        .titleText = title.label,
        .stars = stars.stars,
        .collectableUITemplate = BuildCollectableView,
        .collectableGroupUITemplate = BuildCollectableGroupView,
        .collectablesParent = row.Get<Ui::RowLayout>(),
        .raceCarToken = Sprite::Load("car_race/flag"),
        .riverAdventureToken = Sprite::Load("river/paddle"),
        .starsContainer = stars.container,
        .timerContainer = time,
        .collectedItemsContainer = card,
        .starsContainerNormalPosition = {0, 260},
        .timerContainerNormalPosition = {0, -10},
        .starsContainerNoCollectablesPosition = {0, 120},
        .timerContainerNoCollectablesPosition = {0, -170},
    });
}

}
