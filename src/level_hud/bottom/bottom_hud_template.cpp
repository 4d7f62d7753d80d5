/*
 * Builds the row of power-up buttons and the pause button, then wires them into a `BottomHud`.
 * Prices and cooldowns come from a JSON file. Each power-up button gets its locked, taught and
 * unlocked looks at once, and `BottomHudButton` later switches between them. Last, the hud is
 * subscribed to the owned amounts, which needs the finished hud.
 */
#include "level_hud/bottom/bottom_hud.h"

#include "engine/assets/json_asset.h"
#include "engine/ui/canvas.h"
#include "foundation/events/game_event_listener.h"
#include "kit/kit.h"
#include "metagame/goods/constants_dez.h"
#include "metagame/goods/game_inventory_item.h"
#include "platform/localization/localized_rich_text.h"
#include "ui_toolkit/safe_area/safe_area.h"

#include <map>

namespace Tumbletile
{

namespace
{

namespace Anchor = Ui::Anchor;

constexpr float BandHeight = 230;
constexpr float ButtonSide = 180;

// One button's entry in the settings file, whose keys have to match the names in `Fields`.
struct ButtonSettings
{
    int coinsPurchaseValue = 0;
    float cooldown = 0;

    void Fields(JsonFields& field)
    {
        field("coinsPurchaseValue", coinsPurchaseValue);
        field("cooldown", cooldown);
    }
};

/// What hangs on the lower edge of a button.
Kit::LabelledParts FootTag(Ui::Node look, const Kit::Text& text, Tone tone)
{
    const auto tag = Kit::Tag(look, text, tone, 64);
    tag.CenterAt(Anchor::Bottom, {0, 14});
    return tag;
}

// Centres the node 12 in from the right edge and 14 below the top. The lock, the stock and the
// video can share this place because the first belongs to the locked state and the other two to
// different payments.
Ui::Node OnCorner(Ui::Node node)
{
    return node.CenterAt(Anchor::TopRight, {-12, -14});
}

Ref<BottomHudButton> BuildPowerUpButton(Ui::Node row, std::string name, const Kit::Art& art,
                                        const ButtonSettings& settings)
{
    const auto button = Kit::IconButton(row, std::move(name), Tone::Gold, art, ButtonSide);
    // A canvas of its own lets `SetButtonState` lift this button alone while it is taught.
    button.With<Ui::Canvas>();

    const auto locked = button.Child("Locked");
    OnCorner(Kit::Icon(locked, "icons/lock", 80));
    // Left empty here, as `SetButtonState` writes the level when it locks the button.
    const auto unlockLevel = Kit::Pill(locked, "", {.size = {190, 62}});
    unlockLevel.CenterAt(Anchor::Bottom, {0, 14});

    const auto taught = button.face.Child("Taught");
    FootTag(taught, Localized("hud_try_it", "Try it!"), Tone::Go);

    const auto unlocked = button.face.Child("Unlocked");
    // The corner values are half the sides, which makes both shapes round: 38 for 76, and 32 for
    // the 64 that remain inside a margin of 6 on either side.
    const auto stock = OnCorner(unlocked.Icon(Kit::Frames::Rounded(38)).Named("Stock").Size(76));
    const auto stockGround = stock.Icon(Kit::Frames::Rounded(32)).Fill(6);
    const auto stockCount = Kit::Title(stock, "", Tone::Danger, 46).Fill(8);
    // `Initialize` writes the price into this empty tag.
    const auto price = FootTag(unlocked, "", Tone::Go);
    // Puts the coin before the label that the tag already holds.
    Kit::Icon(price, "icons/coin", 44)->SetAsFirstSibling();
    const auto video = OnCorner(unlocked.Icon(Kit::Frames::Badge(Tone::Go, 88)).Named("Video").Size(88));
    const auto videoIcon = Kit::Icon(video, "icons/video", 68).At(Anchor::Center);

    // The spinner and the cooldown hang on the whole button and not on its face, so they are
    // raised by half the foot to look centred. A foot of 20 would raise them by 10.
    const float faceMiddle = Kit::Frames::GlossyFoot(ButtonSide) / 2;
    const auto spinner = Kit::Icon(button, "effects/spinner", 120).At(Anchor::Center, {0, faceMiddle}).Hidden();
    const auto cooldown = button.Icon(Kit::Frames::Rounded(64)).Size(128).At(Anchor::Center, {0, faceMiddle});
    // The radial fill is what `SetFillAmount` winds down from 1 to 0 during a cooldown.
    cooldown.Tint(Kit::Palette::Navy.WithAlpha(0.65f)).Get<Ui::Image>()->SetFillMethod(Ui::FillMethod::Radial, true);

    return button.Add<BottomHudButton>({
        .button = button,
        .canvasGroup = button,
        .canvas = button,
        .lockedObjects = locked,
        .freeObjects = taught,
        .unlockedObjects = unlocked,
        .unlockLevelText = unlockLevel.label.Add<LocalizedRichText>(),
        .inventoryAmountParent = stock,
        .inventoryAmountText = stockCount,
        .inventoryRemainingOutline = stockGround,
        .coinsParent = price,
        .coinsAmountText = price.label,
        .coinsPurchaseValue = settings.coinsPurchaseValue,
        .rewardedVideoParent = video,
        .rewardedAvailableImage = videoIcon,
        .rewardedAvailableSprite = Sprite::Load("icons/video"),
        .rewardedNotAvailableSprite = Sprite::Load("glyphs/wifi"),
        .spinnerImage = spinner,
        .cooldownParent = cooldown,
        .cooldownImage = cooldown,
        .cooldown = settings.cooldown,
    });
}

// Ties each item's amount to the handler of its button. The first three keys are the magnet, undo
// and shuffle, and the magnet's handler is `OnHintsChanged`.
void BindAmounts(const Ref<BottomHud>& hud)
{
    const auto bind = [&](const char* itemKey, void (BottomHud::*handler)(int)) {
        Listen(hud->Owner(), GameInventoryItem::WithKey(itemKey)->OnItemAmountChanged, hud, handler);
    };
    bind(ConstantsDEZ::POWERUP1_KEY, &BottomHud::OnHintsChanged);
    bind(ConstantsDEZ::POWERUP2_KEY, &BottomHud::OnUndosChanged);
    bind(ConstantsDEZ::POWERUP3_KEY, &BottomHud::OnShufflesChanged);
    bind(ConstantsDEZ::FREEZE_KEY, &BottomHud::OnFreezesChanges);
}

}

Ref<BottomHud> BuildBottomHud(Ui::Node canvas)
{
    const auto settings = Assets::Load<std::map<std::string, ButtonSettings>>("config/level_hud/power_up_buttons.json");
    const auto pause = Kit::IconButton(Kit::SafeArea(canvas), "PauseButton", Tone::Calm, "glyphs/pause", 116);
    pause.At(Anchor::TopRight, {-28, -22}).With<Kit::BackKeyShortcut>();

    const auto band =
        canvas.Child("AboveFooter").With<SafeArea>(SafeAreaOptions{.compensateForFooter = true}).Child("BottomHud");
    // With the pivot in the middle, an offset of half the height, 115, lets the band reach from 0
    // to 230 above the parent's lower edge.
    band.Dock(Ui::Edge::Bottom, BandHeight).Pivot(Anchor::Center).Offset({0, BandHeight / 2});
    // Four buttons of 180 and three gaps of 56 take up 888.
    band.AsRow({.spacing = 56});
    // Braced initialisers run in the order written, so the buttons join the row as magnet, undo,
    // shuffle, freeze. `at` throws if the settings lack one of the four names.
    const auto hud = band.Add<BottomHud>({
        .container = band,
        .bottomHudBound = band,
        .buttonsLayoutGroup = band,
        .hintButton = BuildPowerUpButton(band, "MagnetButton", "icons/magnet", settings.at("magnet")),
        .undoButton = BuildPowerUpButton(band, "UndoButton", "icons/undo", settings.at("undo")),
        .shuffleButton = BuildPowerUpButton(band, "ShuffleButton", "icons/shuffle", settings.at("shuffle")),
        .freezeButton = BuildPowerUpButton(band, "FreezeButton", "icons/freeze", settings.at("freeze")),
        .pauseButton = pause,
    });
    BindAmounts(hud);
    return hud;
}

}
