/*
 * Builds the node trees of the chest scene and the weekly reward scene and wires them to their
 * components. The chest artwork is made in code: each skin is a body, a light and a lid, and
 * AddSkin gives it four clips on the armature's animator. RewardAnimationCanvas plays those clips
 * by the names in its configuration, so the names formed here must match it.
 */
#include "scenes/rewards/reward_animation_canvas.h"

#include "engine/animation/animator.h"
#include "kit/kit.h"
#include "metagame/goods/constants_dez.h"
#include "scenes/rewards/weekly_reward_animation_canvas.h"
#include "ui_toolkit/helpers/coded_shine.h"
#include "ui_toolkit/helpers/rotate_image_for_ever.h"

namespace Tumbletile
{

namespace
{

namespace Anchor = Ui::Anchor;
using namespace ConstantsDEZ;

constexpr float ChestSize = 520;
constexpr Vector2 ChestPlace = {0, -160};
constexpr Vector2 ChoiceSize = {660, 156};

/// Beams that turn slowly clockwise behind the reward, for as long as it waits for the player.
Ui::Node TurningRays(Ui::Node parent, float size)
{
    // A full turn takes 20 seconds.
    constexpr float DegreesPerSecond = -18;
    return Kit::StillRays(parent, size).With<RotateImageForEver>(DegreesPerSecond);
}

/// Gives the armature the look "icons/<skin>", and the clips "<skin>_appear", "_idle", "_open" and "_opened".
void AddSkin(Ui::Node armature, const std::string& skin)
{
    // Scaling and rocking work about the pivot, a tenth of the height from the edge, and not about
    // the middle. The body is hidden because one armature can hold several skins.
    const auto body = armature.Child(skin).Pivot({0.5f, 0.1f}).Hidden();
    body.Icon(Sprite::Load("icons/" + skin + "_base")).Fill();
    const auto light = Kit::Icon(body, "effects/glow", ChestSize)
                           .CenterAt(Anchor::Center, {0, 50})
                           .Tint(Kit::Palette::Sunlight)
                           .Hidden();
    const auto lid = body.Icon(Sprite::Load("icons/" + skin + "_lid")).Fill().Pivot({0.1f, 0.5f});

    constexpr float LidAngle = 26;
    constexpr Vector2 LidOffset = {-24, 24};
    // Each clip switches on the body of its own skin at time 0; without this the hidden body would
    // not show.
    const auto clip = [&](const char* move) { return AnimationClip(skin + move).Active(body, {{0, true}}); };
    Animator& animator = *armature.Get<Animator>();
    animator.AddClip(clip("_appear").Scale(body, {{0, 0}, {0.5f, 1, Ease::OutBack}}));
    // Stretches gently from the start, but rocks only between 0.6 and 1.1 s. The last key at 1.4 s
    // sets the length of a loop.
    animator.AddClip(clip("_idle")
                         .Rotation(body, {{0.6f, 0}, {0.7f, 4}, {0.85f, -4}, {1, 3}, {1.1f, 0}})
                         .Stretch(body, {{0, {1, 1}}, {0.6f, {1.04f, 0.96f}}, {0.85f, {0.98f, 1.04f}}, {1.4f, {1, 1}}})
                         .SetLoops());
    // The body squashes first, the lid starts to move at 0.35 s and the light comes on at 0.38 s.
    // With the default delays the rewards leave at 0.55 s, 0.45 plus 0.1, while the lid is still
    // swinging until 0.65 s.
    animator.AddClip(clip("_open")
                         .Stretch(body, {{0, {1, 1}}, {0.3f, {1.15f, 0.8f}}, {0.45f, {0.92f, 1.12f}}, {0.7f, {1, 1}}})
                         .Active(light, {{0, false}, {0.38f, true}})
                         .Rotation(lid, {{0.35f, 0}, {0.65f, LidAngle, Ease::OutBack}})
                         .Offset(lid, {{0.35f, {0, 0}}, {0.65f, LidOffset, Ease::OutBack}}));
    // Repeats the final pose of the opening. The armature is reset before each clip, so the lid
    // would fall shut if this clip did not state the pose itself. Both clips share LidAngle and
    // LidOffset to avoid a jump between them.
    animator.AddClip(
        clip("_opened").Active(light, {{0, true}}).Rotation(lid, {{0, LidAngle}}).Offset(lid, {{0, LidOffset}}));
}

// All skins share one animator; the skin's name at the front of each clip keeps the names apart.
Ui::Node BuildArmature(Ui::Node stage, std::string name, std::initializer_list<const char*> skins)
{
    const auto armature = stage.Child(std::move(name)).With<Animator>();
    for (const char* skin : skins)
        AddSkin(armature, skin);
    return armature;
}

Ui::Node Prompt(Ui::Node parent, const Kit::Text& text)
{
    return Kit::Pulse(Kit::Label(parent, text, {.size = 68}).Size(900, 110).CenterAt(Anchor::Center, {0, -580}));
}

// The goods that the chest scene can show. An entry with true is a separate item from the same key
// without it, so a booster is listed twice. A new good must be added here, or the grouping leaves
// it out of the scene and of the returned list.
std::vector<InventoryItemId> ShownGoods()
{
    return {{COINS_KEY},
            {POWERUP1_KEY},
            {POWERUP2_KEY},
            {POWERUP3_KEY},
            {FREEZE_KEY},
            {BOOSTER1_KEY},
            {BOOSTER1_KEY, true},
            {BOOSTER2_KEY},
            {BOOSTER2_KEY, true},
            {LIVES_KEY},
            {LIVES_KEY, true},
            {LIVES_BANK_KEY},
            {WINNING_STREAK_KEY, true},
            {DOUBLE_WEEKLY_TOKENS_KEY, true}};
}

}

Ref<RewardAnimationCanvas> BuildRewardAnimationCanvas(Ui::Node parent)
{
    const auto root = parent.Child("RewardAnimation");
    // The component sits on root, but the canvas group that gets switched off is this child, so
    // the component's own object stays active between two chests.
    const auto screen = root.Child("ChestScene");
    screen.Block(Kit::Palette::Dim.WithAlpha(0.94f));

    const auto stage = screen.Child("Stage").Size(ChestSize).CenterAt(Anchor::Center, ChestPlace).NoTaps();
    TurningRays(stage, 1100);
    const RewardParticles particles = BuildRewardParticles(stage);
    const auto chest = BuildArmature(stage, "ChestArmature", {"star_chest", "level_chest"});
    const auto gift = BuildArmature(stage, "GiftArmature", {"gift"});
    // Added after both armatures, so that the flying icon lies over the chest.
    const auto iconParent = stage.Child("IconParent");
    const RewardSlots slots(screen);

    // This one node is both the input panel and its button, and the prompt is its child: switching
    // it off removes all three. The choice column is the alternative to it.
    const auto tap = screen.Button("ChestTap");
    const auto choice = screen.Column({.spacing = 16}).Named("DoubleCoins").CenterAt(Anchor::Center, {0, -600});
    const auto doubleCoins = Kit::VideoButton(choice, "DoubleCoinsButton",
                                              Localized("dez_rewards_double_coins", "Double coins"), ChoiceSize);
    const auto open =
        Kit::Button(choice, "OpenChest", Tone::Go, Localized("dez_rewards_open", "Open"), {.size = ChoiceSize});
    constexpr float ShinePause = 1.5f;
    BuildButtonShine(open.face, ChoiceSize.y, ShinePause);
    // The stage serves as the start position, so the rewards jump out from the middle of the
    // chest, at {0, -160}.
    return root.Add<RewardAnimationCanvas>({
        .boostersAndPowerUpsItemIds = ShownGoods(),
        .fullscreenInputParent = tap,
        .fullscreenInputButton = tap,
        .fullscreenUserInputText = Prompt(tap, ""),
        .doubleCoinsInputParent = choice,
        .doubleCoinsButton = doubleCoins,
        .simpleOpenChestButton = open,
        .parentCanvasGroup = screen,
        .chestArmature = chest,
        .giftArmature = gift,
        .particles = particles,
        .rewardStartPosition = stage,
        .slots = slots,
        .iconParent = iconParent,
    });
}

Ref<WeeklyRewardAnimationCanvas> BuildWeeklyRewardAnimationCanvas(Ui::Node parent)
{
    const auto root = parent.Child("WeeklyRewardAnimation");
    const auto screen = root.Child("WeeklyRewardScene");
    const auto background = screen.Block(Kit::Palette::Dim);
    const RewardParticles particles = BuildRewardParticles(screen);

    // Has no size of its own and only marks the middle of the screen. The rays, the banner and the
    // target hang on it, so they move and fade as one group, apart from the background and the
    // particles.
    const auto centre = screen.Child("Centre").Size(0).CenterAt(Anchor::Center).NoTaps();
    TurningRays(centre, 1000);
    Kit::Banner(centre, Localized("dez_rewards_weekly_title", "Weekly reward"), Tone::Event, {760, 164})
        .CenterAt(Anchor::Center, {0, 520});
    // Initialisers in braces run in order: the button is added after the centre, and the prompt
    // after the button.
    return root.Add<WeeklyRewardAnimationCanvas>({
        .inputButton = screen.Button("ClaimWeeklyReward"),
        .userInputText = Prompt(screen, Localized("dez_rewards_tap_to_claim", "Tap to claim")),
        .parentCanvasGroup = screen,
        .background = background,
        .targetCanvasGroup = centre,
        .particles = particles,
        .target = centre.Child("Target").Scale(1.6f),
    });
}

}
