/*
 * Builds the mini store on a canvas: a dimmed background that takes taps, and a container with the
 * card, the places for the games and the closing hint. The components then go on the canvas
 * itself. The factory is made first, as the animations, the layout and the initializer share it,
 * and the panel is added last. No game buttons are made here: the factory gets the function that
 * builds one.
 */
#include "platform/cross_promotion/mini_store/mini_store_template.h"

#include "engine/ui/canvas.h"
#include "kit/kit.h"
#include "platform/cross_promotion/mini_store/ui_mini_store_icons_panel.h"
#include "platform/cross_promotion/mini_store/ui_mini_store_icons_panel_initializer.h"

namespace Tumbletile
{

namespace
{

namespace Anchor = Ui::Anchor;

/// How far the card reaches beyond the games on it.
constexpr Ui::Insets CardMargin = {.left = -40, .right = -40, .top = -120, .bottom = -70};

Ref<UiMiniStoreAppIconButton> BuildAppButton(Ui::Node parent)
{
    const auto button = Kit::BareButton(parent, "MiniStoreApp", {220, 255});
    const Ui::Node column = button.face.Column();
    const Ui::Node icon = Kit::Icon(column, "icons/gift", 190);
    const Ui::Node name =
        Kit::Label(column, "", {.size = 36, .color = Kit::Palette::Ink, .outline = {}, .wrap = false});
    return button.Add<UiMiniStoreAppIconButton>({.button = button, .icon = icon, .appName = name.TakeTaps()});
}

Ui::Node BuildArrow(Ui::Node card, std::string name, const char* glyph)
{
    // Both arrows start hidden and are handed to the layout component.
    return Kit::RoundButton(card, std::move(name), Tone::Calm, glyph).CenterAt(Anchor::Bottom).Hidden();
}

}

Ref<UiMiniStoreIconsPanel> BuildMiniStore(Ui::Node canvas, bool useExpandMethod)
{
    // The background is a sibling of the container, not its parent, so scaling one leaves the
    // other alone.
    const Ui::Node background = canvas.Child("MiniStoreBackground");
    Kit::Dim(background);
    const Ui::Node outside = background.Button("MiniStoreOutside");

    const Ui::Node container = canvas.Child("MiniStore");
    const Ui::Node content = container.Child("Content").Size(864, 600).At(Anchor::Center);
    // The margin of -70 puts this at the card's lower edge, and the pivot at its top makes it hang
    // below the card.
    const Ui::Node tapToClose = content.Child("TapToClose").Size(864, 180).At(Anchor::Bottom, {0, CardMargin.bottom});
    tapToClose.Pivot(Anchor::Top).NoTaps();
    Kit::Pill(tapToClose, Localized("more_games_tap_to_close", "Tap to close"), {.size = {520, 110}})
        .At(Anchor::Center);

    // The margins are negative, so around content of 864 x 600 the card measures 944 x 790.
    const Ui::Node card = content.Image(Kit::Frames::Card()).Fill(CardMargin);
    Kit::Banner(card, Localized("more_games_title", "More games"), Tone::Calm, {680, 164}).At(Anchor::Top, {0, 72});
    const Ui::Node close = Kit::CloseButton(card, "MiniStoreClose").CenterAt(Anchor::TopRight, {-38, -34});
    const Ui::Node grid = content.Grid({});
    // Grid and scrolling row both exist from the start, with the row hidden; the factory and the
    // layout each receive both.
    const Ui::Scroller row = content.ScrollRow();
    row.view.Hidden();

    const auto factory = canvas.Add<UiMiniStoreIconsPanelFactory>({
        .templateIconButton = BuildAppButton,
        .content = grid,
        .contentLandscape = row.content,
        .useExpandMethod = useExpandMethod,
    });
    const auto animations = canvas.Add<UiMiniStoreIconsPanelAnimations>({
        .factory = factory,
        .container = container,
        .background = background,
    });
    const auto layout = canvas.Add<UiMiniStoreIconsPanelLayout>({
        .factory = factory,
        .animations = animations,
        .content = content,
        .gridLayoutGroup = grid,
        .scrollView = row.view,
        .horizontalLayoutGroup = row.content,
        .tapToClose = tapToClose,
        .expandArrow = BuildArrow(card, "MiniStoreExpand", "glyphs/down"),
        .shrinkArrow = BuildArrow(card, "MiniStoreShrink", "glyphs/up"),
    });
    // The panel must sit above the game buttons, which look for it among their parents. The close
    // button and the background both close it.
    return canvas.Add<UiMiniStoreIconsPanel>({
        .canvas = canvas,
        .closeButtons = {close, outside},
        .animations = animations,
        .initializer = canvas.Add<UiMiniStoreIconsPanelInitializer>({.factory = factory, .layout = layout}),
    });
}

}
