/*
 * Assembles the play button from its face, caption, badge, sparkles and a two-part crown, and
 * hands the pieces to one component. The order of creation matters, since later siblings are drawn
 * over earlier ones. The crown, the badge and the sparkles start out hidden or idle until that
 * component sets them going.
 */
#include "scenes/play_button/play_button_template.h"

#include "engine/particles/particle_emitter.h"
#include "kit/kit.h"
#include "platform/localization/localized_rich_text.h"
#include "scenes/play_button/crown_animation.h"
#include "scenes/play_button/level_badge_view.h"
#include "scenes/play_button/play_button_text.h"
#include "scenes/play_button/play_button_with_streak_crown.h"

namespace Tumbletile
{
namespace
{

namespace Anchor = Ui::Anchor;

constexpr float CrownSize = 170;

/// Where the foot of the crown rests, from the middle of the button's upper edge.
constexpr Vector2 CrownSeat = {0, -36};

// A point without size that marks a pose for the crown's foot. The offset counts from the seat:
// {-50, 190} ends up at (-50, 154) from the middle of the upper edge.
Ui::Node Waypoint(Ui::Node button, std::string name, Vector2 offset, float tilt)
{
    return button.Child(std::move(name)).Size(0).CenterAt(Anchor::Top, CrownSeat + offset).Rotate(tilt);
}

// The pivot is at the bottom, so position, tilt and squash all work from the foot, and the crown
// stays seated while it is squashed.
Ui::Node CrownPiece(Ui::Node button, std::string name, const CrownAnimation::Wiring& flight)
{
    const Ui::Node piece = Kit::Icon(button, "icons/crown", CrownSize).Named(std::move(name));
    return piece.At(Anchor::Top, CrownSeat).Pivot(Anchor::Bottom).Hidden().With<CrownAnimation>(flight);
}

Ref<ParticleEmitter> SparkleBurst(Ui::Node button)
{
    return button.Child("Sparkles")
        .Size(0)
        .CenterAt(Anchor::Center)
        .Add<ParticleEmitter>({
            .sprites = {Sprite::Load("effects/sparkle")},
            .colors = {Color::White(), Kit::Palette::Sunlight},
            .bursts = {{22}},
            .area = {560, 120},
            .speed = {200, 520},
            .drag = 3,
            .lifetime = {0.4f, 0.8f},
            .size = {44, 90},
            .sizeOverLife = {{0, 0.3f}, {0.3f, 1}, {1, 0}},
            .playOnEnable = false,
        });
}

}

Ref<PlayButtonWithStreakCrown> BuildPlayButton(Ui::Node parent, std::string name)
{
    const Ui::Node root = parent.Child(name + "Group").Size(Kit::ButtonSize::Large);
    // Both pieces share these waypoints, which keeps front and back together in flight.
    const CrownAnimation::Wiring flight = {
        .startTarget = Waypoint(root, "CrownStart", {-130, 20}, 0),
        .middleTarget = Waypoint(root, "CrownMiddle", {-50, 190}, 18),
        .endTarget = Waypoint(root, "CrownEnd", {}, 0),
    };

    // The back piece, the button and the front piece are made in this order, so the button's face
    // lies between the two halves of the crown.
    const Ui::Node crownBack = CrownPiece(root, "CrownBack", flight);
    const auto button = Kit::Button(root, std::move(name), Tone::Go, {}, {.size = Kit::ButtonSize::Large});
    const Ui::Node crownFront = CrownPiece(root, "Crown", flight);
    // This key and fallback become the default that PlayButtonText remembers. The caption reads
    // "Level 1" until UpdateText puts in the real number.
    const auto caption =
        button.label.Add<LocalizedRichText>("dez_play_button_level", "Level {0}", std::vector<std::string>{"1"});

    const auto badge = BuildLevelBadge(root);
    Ui::Node(badge).CenterAt(Anchor::Bottom, {0, 8});

    return root.Add<PlayButtonWithStreakCrown>({
        .button =
            {
                .playButtonText = button.label.Add<PlayButtonTextWithLevelNo>(caption),
                .levelBadge = badge,
                .playButton = button,
                // A band as wide as any screen, so that the columns at its edges stop above the button.
                .boundaries = {root.Child("Boundary").Fill(Ui::Insets::Symmetric(-1600, -16))},
                .rewardAnimationParticles = root.Child("RewardDestination"),
            },
        .mediumParticles = SparkleBurst(root),
        .streakCrownImage = crownFront,
        .streakCrownImageBack = crownBack,
        .crownAnimators = {crownBack, crownFront},
    });
}

}
