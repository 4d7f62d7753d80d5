/*
 * Builds the row of two booster toggles and passes calls for the row on to each of them.
 * BuildBoosterToggle puts together the nodes of one toggle, wires them to a BoosterSelectionToggle
 * and connects that to the events of its inventory item. Callers name a booster by number, which
 * ToggleOf turns into a place in the list, so the order in which the toggles are built matters.
 */
#include "scenes/boosters/booster_toggles.h"

#include "engine/ui/toggle.h"
#include "foundation/events/game_event_listener.h"
#include "kit/kit.h"
#include "metagame/goods/constants_dez.h"
#include "metagame/goods/game_inventory_item.h"
#include "platform/localization/localized_rich_text.h"
#include "scenes/boosters/booster_selection_toggle.h"

namespace Tumbletile
{
namespace
{

namespace Anchor = Ui::Anchor;

constexpr float ToggleSize = 210;
constexpr float BadgeSize = 76;

Ui::Node CornerBadge(Ui::Node parent, Tone tone)
{
    return parent.Icon(Kit::Frames::Badge(tone, BadgeSize), BadgeSize).CenterAt(Anchor::TopRight, {-14, -14});
}

Ref<BoosterSelectionToggle> BuildBoosterToggle(Ui::Node row, const std::string& name, const char* itemKey)
{
    // The place stays in the row while a tutorial lifts the toggle out of it.
    const Ui::Node place = row.Child(name + "Place").Size(ToggleSize);
    // This is the node the tutorial moves to another parent, and returns to its place afterwards.
    const Ui::Node root = place.Child(name + "Toggle").Size(ToggleSize).CenterAt(Anchor::Center);
    const Ui::Node face = Kit::MakePressable<Ui::Toggle>(root);
    // BoosterSelectionToggle plays the press sound itself, and only while unlocked; without this
    // line a locked booster would sound too.
    root.Get<Kit::PressFeedback>()->SetSilent(true);

    const Ui::Node unlocked = face.Child("Unlocked");
    unlocked.Icon(Kit::Frames::Glossy(Tone::Calm, ToggleSize));
    const auto amount = Kit::Badge(unlocked, {}, Tone::Danger, BadgeSize - 8);
    // Made invisible by opacity rather than hidden, because selecting changes only the opacity.
    // The tick is a child of this node and so appears and fades with it.
    const Ui::Node selected = unlocked.Child("Selected").Opacity(0);
    selected.Icon(Kit::Frames::Glossy(Tone::Go, ToggleSize));
    const Ui::Node picture = Kit::Icon(unlocked, {}, 140).Offset({0, 12});
    const Ui::Node tick = CornerBadge(selected, Tone::Go);
    Kit::Icon(tick, "glyphs/tick", 46);
    // Hangs from the unlocked face, not from the selected look, so an unlimited booster keeps its
    // sign while it is switched off.
    const Ui::Node infinite = CornerBadge(unlocked, Tone::Event).Hidden();
    Kit::Title(infinite, "∞", Tone::Event, 56);
    amount->SetSiblingIndex(1);
    // The amount gives way to the selected look while the toggle is on.
    root.Get<Ui::Toggle>()->OnShowValue.Add(amount.Object(), [amount](bool isOn) { amount.Active(!isOn); });

    // Starts clear; SetupView raises the opacity only for a booster with unlimited time.
    const Ui::Node timer = unlocked.Child("Timer").Size(190, 56).CenterAt(Anchor::Bottom, {0, 12}).Opacity(0);
    timer.Icon(Kit::Frames::Pill(56));
    // Lies over the plain pill and is enabled only while the booster is selected. The plain pill
    // remains behind the time when it is not.
    const Ui::Node timerBackground = timer.Icon(Kit::Frames::Badge(Tone::Event, 56));

    // UnlockToggle shows either this face or the unlocked one. Both exist from the start, so a
    // booster can change between them without being rebuilt.
    const Ui::Node locked = face.Child("Locked").Hidden();
    locked.Icon(Kit::Frames::Glossy(Tone::Muted, ToggleSize));
    Kit::Icon(locked, "icons/lock", 104).Offset({0, 36});
    const Ui::Node unlockLevel = Kit::Title(locked, {}, Tone::Muted, 40).Size(180, 52).At(Anchor::Bottom, {0, 34});

    const auto item = GameInventoryItem::WithKey(itemKey);
    // The root is the tutorial's target as well as the owner of the component, so the arrow and
    // the lifting concern the same object.
    const auto toggle = root.Add<BoosterSelectionToggle>({
        .itemView = item,
        .boosterAmount = amount.label,
        .boosterImage = picture,
        .boosterToggle = root,
        .unlocked = unlocked,
        .locked = locked,
        .checkmarkCanvas = selected,
        .unlockLevelText = unlockLevel.Add<LocalizedRichText>(),
        .infiniteIcon = infinite,
        .checkmarkIcon = tick,
        .tutorialTarget = root,
        .unlimitedStateTimerCanvasGroup = timer,
        .unlimitedStateTimerBackgroundImage = timerBackground,
        .unlimitedTimeRemainingText = Kit::Label(timer, {}, {.size = 36, .wrap = false}),
    });
    // Without these two, a purchase made while the panel is open would show only after the next
    // SetupView. A change of the unlimited state redraws the whole toggle, since the selection,
    // the icons and the timer depend on it.
    Listen(root, item->OnItemAmountChanged, toggle, &BoosterSelectionToggle::OnAmountChanged);
    Listen(root, item->OnItemUnlimitedStateChanged, toggle, &BoosterSelectionToggle::OnUnlimitedStateChanged);
    return toggle;
}

}

void BoosterToggles::Setup()
{
    for (const auto& toggle : _boosterToggles)
        toggle->SetupView();
}

void BoosterToggles::SetInteractable(bool interactable)
{
    for (const auto& toggle : _boosterToggles)
        toggle->SetInteractable(interactable);
}

void BoosterToggles::SetTutorialCallback(const std::function<void()>& callback)
{
    // Each toggle keeps a copy, so a tap on either one runs the callback. The toggle that was
    // tapped drops its own copy; the other keeps it until an empty callback is set.
    for (const auto& toggle : _boosterToggles)
        toggle->SetTutorialCallback(callback);
}

Ref<SceneObject> BoosterToggles::GetToggleObject(int boosterNumber) const
{
    return ToggleOf(boosterNumber).Owner();
}

Ref<SceneObject> BoosterToggles::GetTutorialTarget(int boosterNumber) const
{
    return ToggleOf(boosterNumber).GetTutorialTarget();
}

BoosterSelectionToggle& BoosterToggles::ToggleOf(int boosterNumber) const
{
    // Only the number 2 leads to index 1, and only if there are two toggles; 1, 0 and 7 all lead
    // to index 0. With an empty list, at() throws.
    return *_boosterToggles.at(boosterNumber == 2 && _boosterToggles.size() >= 2 ? 1 : 0);
}

Ref<BoosterToggles> BuildBoosterToggles(Ui::Node parent)
{
    const Ui::Node row = parent.Row({.spacing = 70, .padding = {.top = 16, .bottom = 8}}).Named("BoosterToggles");
    // The entries are evaluated in order, so the first booster is built first and has index 0, as
    // ToggleOf expects.
    return row.Add<BoosterToggles>(std::vector{
        BuildBoosterToggle(row, "Booster1", ConstantsDEZ::BOOSTER1_KEY),
        BuildBoosterToggle(row, "Booster2", ConstantsDEZ::BOOSTER2_KEY),
    });
}

}
