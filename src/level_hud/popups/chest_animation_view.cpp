/*
 * Plays a chest opening in which a row of power-ups rises and then drops icon by icon. OpenChest
 * picks the icons on offer and starts the Open routine, which lays out the row, builds one
 * sequence and waits for it. ThrowDown adds its tweens to that same sequence, so it must run after
 * the sequence is created and before it is awaited. Reset returns everything to the start, both
 * before and after a run.
 */
#include "level_hud/popups/chest_animation_view.h"

#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "engine/scene/waits.h"
#include "engine/tween/graphic_tweens.h"
#include "kit/kit.h"
#include "metagame/goods/constants_dez.h"
#include "metagame/goods/game_inventory_item.h"
#include "tile_match/gameplay/reward_offer_info.h"

namespace Tumbletile
{

void ChestAnimationView::Reset()
{
    const auto row = _parts.parentLayoutGroup->Owner();
    _sequence.Kill();
    _parts.chestArmature->Reset();
    _parts.chestArmature->Owner()->SetActive(false);
    _parts.parentLayoutGroup->SetEnabled(false);
    row->SetLocalPosition(_parts.startParentPosition->LocalPosition());
    // The start pose has scale 0, so the row is out of sight whatever its alpha.
    row->SetLocalScale(_parts.startParentPosition->LocalScale());
    Tweens::Kill(_parts.parentCanvasGroup);
    Tweens::Fade(_parts.parentCanvasGroup, 0.5f, 1).From(0);
    // Each throw fades its icon to 0, so the alpha must be restored for the next run. This also
    // makes sure the group exists that ThrowDown fetches with a plain Get.
    for (const Holder& holder : _parts.holders)
        holder.offerHolder->GetOrAdd<Ui::CanvasGroup>()->SetAlpha(1);
}

void ChestAnimationView::OpenChest(const RewardOfferInfo& rewardOfferInfo, std::function<void()> onFinishAction)
{
    // Stopped before the reset, so an opening that is replaced does not go on to run its finish
    // action.
    _opening.Stop();
    Reset();
    // The order must match the holders, which are undo, magnet and shuffle: the hint count goes to
    // the magnet.
    const std::array counts = {rewardOfferInfo.undoOfferCount, rewardOfferInfo.hintOfferCount,
                               rewardOfferInfo.shuffleOfferCount};
    // Only icons with a count above 0 are thrown. Counts of 2, 0 and 1 give two entries, undo and
    // shuffle, with no gap in time between them for the magnet.
    std::vector<Holder> offered;
    for (std::size_t i = 0; i < counts.size(); ++i)
    {
        const Holder& holder = _parts.holders[i];
        holder.offerHolder->SetActive(counts[i] > 0);
        holder.offerNumberText->SetText(std::to_string(counts[i]));
        if (counts[i] > 0)
            offered.push_back(holder);
    }
    // The index must be 0 to 2, as at() throws on anything else.
    _opening =
        StartRoutine(Open(offered, ChestAnimationNames.at(rewardOfferInfo.chestIndex), std::move(onFinishAction)));
}

Task<> ChestAnimationView::Open(std::vector<Holder> offered, std::string animation,
                                std::function<void()> onFinishAction)
{
    constexpr float RowRises = 0.4f;
    // The layout is on just until the end of the frame, long enough to space the active icons. It
    // has to be off again before the throws, or it would compete with them for the positions.
    _parts.parentLayoutGroup->SetEnabled(true);
    co_await EndOfFrame();

    _parts.parentLayoutGroup->SetEnabled(false);
    // This sets the time of the whole game, not just that of the chest.
    Time::SetScale(1);
    _parts.chestArmature->Owner()->SetActive(true);
    _parts.chestArmature->Play(animation, 1).Forget();

    const auto row = _parts.parentLayoutGroup->Owner();
    const auto& pose = _parts.finalParentPosition;
    // The row rises from 0.4 to 1.4. The throws start at 1, 1.25 and 1.5 and last 0.75 each, so
    // with three icons the sequence ends at 2.25, and with none at 1.4.
    _sequence = Sequence::Create(this)
                    .Insert(RowRises, Tweens::LocalMove(row, pose->LocalPosition(), 1).SetEase(Ease::OutExpo))
                    .Insert(RowRises, Tweens::Scale(row, pose->LocalScale(), 1).SetEase(Ease::OutExpo))
                    .Insert(RowRises, Tweens::Fade(_parts.parentCanvasGroup, 1, 1).SetEase(Ease::OutExpo))
                    .SetUnscaled();
    for (std::size_t i = 0; i < offered.size(); ++i)
        ThrowDown(offered[i], 1 + 0.25f * static_cast<float>(i));
    co_await _sequence;

    // The chest is hidden again before the caller's action runs.
    Reset();
    if (onFinishAction)
        onFinishAction();
}

void ChestAnimationView::ThrowDown(const Holder& holder, float time) const
{
    constexpr float Duration = 0.75f;
    constexpr float Drop = 800;
    constexpr Vector2 Bend = {-50, -150};

    const auto object = holder.offerHolder;
    // The start is captured now, after the layout has placed the icon, and each step is an offset
    // from it.
    const auto follow = [=, start = object->LocalPosition()](float y) {
        // The sideways bend grows until y is -150 and shrinks to nothing at the bottom. At y = -75
        // it is half, so x is -25; at -150 it is full, -50; at -475 it is (-475 + 800) / 650, half
        // again.
        const float bent = y > Bend.y ? y / Bend.y : (y + Drop) / (Bend.y + Drop);
        object->SetLocalPosition(start + Vector3(Bend.x * bent, y, 0));
    };
    // The amount is announced 0.5 into the 0.75 of the fall. With this easing the icon is then
    // about nine tenths of the way down.
    _sequence.Insert(time, Tweens::Value(object, 0.0f, -Drop, Duration, follow).SetEase(Ease::InOutQuart))
        .Insert(time, Tweens::Fade(object->Get<Ui::CanvasGroup>(), 0, Duration).SetEase(Ease::InOutQuart))
        .InsertCallback(time + 0.5f,
                        [key = holder.itemKey] { GameInventoryItem::WithKey(key)->InvokeOnItemAmountChanged(); });
}

namespace
{

/// A higher tier shakes longer and throws its lid higher.
Ref<Animator> BuildChest(Ui::Node parent)
{
    const auto chest = parent.Child("Chest").Size(420).At(Ui::Anchor::Center);
    chest.Icon(Sprite::Load("icons/level_chest_base"));
    const auto lid = chest.Icon(Sprite::Load("icons/level_chest_lid"));
    const auto animator = chest.Add<Animator>();
    // The force is 1, 2 and 3 for the three tiers, so the shake swings by 4, 8 and 12 and the lid
    // rises by 90, 120 and 150.
    float force = 1;
    for (const char* name : ChestAnimationView::ChestAnimationNames)
    {
        animator->AddClip(AnimationClip(name)
                              .Scale(chest, {{0, 0}, {0.2f, 1, Ease::OutBack}})
                              .Rotation(chest, {{0.15f, 0}, {0.22f, 4 * force}, {0.3f, -4 * force}, {0.38f, 0}})
                              .Offset(lid, {{0.35f, {0, 0}}, {0.6f, {-40, 60 + 30 * force}, Ease::OutBack}})
                              .Rotation(lid, {{0.35f, 0}, {0.6f, 12 * force}}));
        ++force;
    }
    return animator;
}

}

Ref<ChestAnimationView> BuildChestAnimationView(Ui::Node parent)
{
    const auto root = parent.Child("ChestAnimation").NoTaps();
    const auto chest = BuildChest(root);
    const auto row = root.Row({.spacing = 40}).Size(640, 180).At(Ui::Anchor::Center);
    const auto holder = [&](const char* art, const char* itemKey) {
        const auto item = Kit::Item(row, art, "");
        return ChestAnimationView::Holder{item, item.amount, itemKey};
    };
    // The pose nodes draw nothing and lend only their position and scale: the row grows from
    // nothing at the centre to full size, 380 above it.
    return root.Add<ChestAnimationView>({
        .chestArmature = chest,
        .startParentPosition = root.Child("StartPose").Size(0).At(Ui::Anchor::Center).Scale(0),
        .finalParentPosition = root.Child("FinalPose").Size(0).At(Ui::Anchor::Center, {0, 380}),
        .parentLayoutGroup = row,
        .parentCanvasGroup = row,
        .holders = {holder("icons/undo", ConstantsDEZ::POWERUP2_KEY),
                    holder("icons/magnet", ConstantsDEZ::POWERUP1_KEY),
                    holder("icons/shuffle", ConstantsDEZ::POWERUP3_KEY)},
    });
}

}
