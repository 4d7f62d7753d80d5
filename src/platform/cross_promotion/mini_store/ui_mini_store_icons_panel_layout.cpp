/*
 * Fits the mini store to the screen by choosing one of four arrangements: scrolling row, portrait
 * grid, foldable landscape grid or plain landscape grid. The factory's choices and the screen's
 * shape select the arrangement, MiniStoreGeometry supplies the sizes, and Apply puts them in
 * place. In the foldable grid, the two arrows change the content's height and have the animations
 * component show or hide the buttons past the first nine.
 */
#include "platform/cross_promotion/mini_store/ui_mini_store_icons_panel_layout.h"

#include "engine/render/screen.h"
#include "engine/tween/tweens.h"
#include "platform/cross_promotion/mini_store/ui_mini_store_icons_panel.h"
#include "platform/native/native.h"

namespace Tumbletile
{

namespace
{

// Counts from 1, as the animations component expects: 9 + 1 = 10, which it turns into index 9.
constexpr int FirstFoldedButton = UiMiniStoreIconsPanelFactory::MaxInRow + 1;
constexpr float FoldSeconds = 0.25f;
constexpr float ScrollSpacing = 57.5f;

}

void UiMiniStoreIconsPanelLayout::OnCreate()
{
    _ui.expandArrow->OnClick.Add(this, &UiMiniStoreIconsPanelLayout::ExpandLandscape);
    _ui.shrinkArrow->OnClick.Add(this, &UiMiniStoreIconsPanelLayout::ShrinkLandscape);
}

void UiMiniStoreIconsPanelLayout::Initialize()
{
    const auto panel = Owner()->Get<UiMiniStoreIconsPanel>();
    panel->OnOpen.Add(this, &UiMiniStoreIconsPanelLayout::AdaptOrientation);
    // A resize while the store is closed can be ignored, because the next OnOpen fits it anyway.
    const auto adaptIfOpen = [this, panel] {
        if (panel->IsOpened())
            AdaptOrientation();
    };
    Ui::RectTransform::Of(*Owner()).OnResized.Add(this, adaptIfOpen);
    // The store may have been opened before its buttons existed. OnOpen has then already been
    // raised, so the layout must be fitted here.
    adaptIfOpen();
}

void UiMiniStoreIconsPanelLayout::AdaptOrientation()
{
    const MiniStoreScreen screen{
        .size = Ui::RectTransform::Of(*Owner()).Size(),
        .isTablet = Native::IsTablet(),
        .isIos = Native::IsIos(),
        .hasSideNotch = Screen::SafeArea().width < Screen::Size().x,
    };
    const bool scrolls = _ui.factory->Scrolls();
    _ui.gridLayoutGroup->Owner()->SetActive(!scrolls);
    _ui.scrollView->Owner()->SetActive(scrolls);
    // Hides both arrows first, so that only the foldable branch has to turn one on.
    ShowArrows(false, false);

    // Tested before orientation, because the factory has already put the buttons in the scrolling
    // row and the grid would be empty.
    if (scrolls)
        AdaptToLandscapeScroll(screen);
    else if (Screen::Height() >= Screen::Width())
        Apply(MiniStoreGeometry::Portrait(screen));
    else if (_ui.factory->UsesExpandMethod())
    {
        Apply(MiniStoreGeometry::LandscapeExpand(screen));
        ShowArrows(true, false);
    }
    else
        Apply(MiniStoreGeometry::Landscape(screen, static_cast<int>(_ui.factory->Buttons().size())));
}

void UiMiniStoreIconsPanelLayout::AdaptToLandscapeScroll(const MiniStoreScreen& screen)
{
    // The row takes only the cell size, padding and outer sizes from this geometry, so it asks for
    // a single button whatever the real count.
    const MiniStoreGeometry geometry = MiniStoreGeometry::Landscape(screen, 1);
    Apply(geometry);
    // The grid sizes its own cells, but in the row each button gets its size here.
    for (const auto& button : _ui.factory->Buttons())
        Ui::Node(button).Size(geometry.grid.cell);
    _ui.horizontalLayoutGroup->SetSpacing(ScrollSpacing);
    _ui.horizontalLayoutGroup->SetPadding(geometry.grid.padding);
    // The scroll position is a fraction of the content's width, so the new sizes must take effect
    // before it is set.
    Ui::Layout::Flush();
    _ui.scrollView->SetHorizontalNormalizedPosition(0);
}

void UiMiniStoreIconsPanelLayout::Apply(const MiniStoreGeometry& geometry)
{
    // A height animation still running would go on overwriting the size set below.
    Tweens::Kill(_ui.content);
    // Kept as the base for both arrows, so expanding doubles this value and never a height that is
    // already expanded.
    _foldedHeight = geometry.contentSize.y;
    _ui.content->SetSize(geometry.contentSize);
    _ui.tapToClose->SetSize(geometry.tapToCloseSize);
    _ui.gridLayoutGroup->SetOptions(geometry.grid);
    for (const auto& button : _ui.factory->Buttons())
        button->ChangeTextSize(geometry.grid.cell.y);
}

void UiMiniStoreIconsPanelLayout::ExpandLandscape()
{
    ShowArrows(false, true);
    // A folded height of 300 grows to 600, which makes room for a second block of rows.
    AnimateHeight(2 * _foldedHeight);
    _ui.animations->OpenButtonsFromXandAbove(FirstFoldedButton);
}

void UiMiniStoreIconsPanelLayout::ShrinkLandscape()
{
    ShowArrows(true, false);
    // The extra buttons vanish at once, before the height starts to shrink, so they do not hang
    // outside the smaller content.
    _ui.animations->CloseButtonsFromXandAbove(FirstFoldedButton);
    AnimateHeight(_foldedHeight);
}

void UiMiniStoreIconsPanelLayout::ShowArrows(bool expand, bool shrink)
{
    _ui.expandArrow->Owner()->SetActive(expand);
    _ui.shrinkArrow->Owner()->SetActive(shrink);
}

void UiMiniStoreIconsPanelLayout::AnimateHeight(float height)
{
    const auto resize = [content = _ui.content](float value) { content->SetHeight(value); };
    // Quick taps on the arrows would otherwise leave two tweens setting the same height. The new
    // one starts from the current height, so there is no jump.
    Tweens::Kill(_ui.content);
    Tweens::Value(_ui.content, _ui.content->Height(), height, FoldSeconds, resize)
        .SetEase(Ease::InOutCubic)
        .SetUnscaled();
}

}
