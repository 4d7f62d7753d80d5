/*
 * Builds the bar's scene objects from the root down: a tray picture under the root, then the mask,
 * the slots and the warning glow on or under the tray. The manager is added to the root last,
 * because its wiring needs all of them. Slots and glow take their place from one formula relative
 * to the tray, so shifting the tray shifts them together.
 */
#include "tile_match/board/bottom_bar_template.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "tile_match/board/bottom_bar_manager.h"

namespace Tumbletile
{

namespace
{

constexpr int SlotCount = 9;
constexpr float SlotPitch = 0.68f;
constexpr float SlotScale = 0.89f;
/// The manager puts the bar a little left of the screen's middle; this much brings the tray back.
constexpr float TrayOffset = 0.055f;
/// Behind the tiles, which may be on the same sorting layer while they vanish.
constexpr int TrayOrder = -10;

// Slot 3 is the centre, since 6 / 2 = 3. Slot 0 lies at x = -2.04, slot 6 at 2.04, and slots 7 and
// 8 at 2.72 and 3.40.
Vector3 SlotPosition(int index)
{
    return {static_cast<float>(index - BottomBarManager::LastSlotIndex / 2) * SlotPitch, 0.05f};
}

Ref<SpriteRenderer> AddPicture(const Ref<SceneObject>& parent, std::string name, std::string_view art, int order)
{
    auto picture = SceneObject::Create(std::move(name), parent)->Add<SpriteRenderer>(Sprite::Load(art));
    picture->SetSortingOrder(order);
    return picture;
}

/// The last free hollow throbs in red.
Ref<SceneObject> BuildWarning(const Ref<SceneObject>& tray)
{
    const auto glow = AddPicture(tray, "LowOnSpaceWarning", "bar/warning", TrayOrder + 1);
    glow->Owner()->SetLocalPosition(SlotPosition(BottomBarManager::LastSlotIndex));
    // The first and last keys share alpha 0.3, so a repeat starts without a jump.
    glow->Owner()
        ->Add<Animator>()
        ->AddClip(AnimationClip("throb").Alpha(glow, {{0, 0.3f}, {0.45f, 1}, {0.9f, 0.3f}}).SetLoops())
        .SetDefaultClip("throb");
    glow->Owner()->SetActive(false);
    return glow->Owner();
}

}

Ref<BottomBarManager> BuildBottomBar(Ref<SceneObject> parent, Ref<Camera> camera)
{
    const auto root = SceneObject::Create("BottomBar", parent);
    const auto container = AddPicture(root, "Tray", "bar/tray", TrayOrder);
    const auto tray = container->Owner();
    tray->SetLocalPosition({TrayOffset, 0});

    // Seven slots give 4.76, so the area is 4.80 wide and ends at x = 2.40, short of the centre of
    // slot 7.
    const float playedWidth = (BottomBarManager::LastSlotIndex + 1) * SlotPitch;
    tray->Add<SpriteMask>()->SetArea(Rect::FromCenter({}, {playedWidth + 0.04f, 4}));

    BottomBarSlots slots;
    // Slots are pushed in index order, because the manager looks them up by position in this list.
    for (int index = 0; index < SlotCount; ++index)
    {
        const auto slot = SceneObject::Create("Slot " + std::to_string(index), tray);
        slot->SetLocalPosition(SlotPosition(index));
        slot->SetLocalScale(SlotScale);
        slots.push_back(slot->Add<BottomBarTileView>(index));
    }

    return root->Add<BottomBarManager>({
        .bottomBar = root,
        .bottomBarSlots = slots,
        .sceneCamera = camera,
        .tileContainer = container,
        .lowOnSpaceWarn = BuildWarning(tray),
        .tabletScale = 1.2f,
    });
}

}
