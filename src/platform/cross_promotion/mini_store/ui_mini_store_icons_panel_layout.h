#pragma once

#include "engine/ui/scroll_view.h"
#include "platform/cross_promotion/mini_store/mini_store_geometry.h"
#include "platform/cross_promotion/mini_store/ui_mini_store_icons_panel_animations.h"

namespace Tumbletile
{

/// Fits the mini store to the screen each time it opens, and when the window changes while it is open.
class UiMiniStoreIconsPanelLayout final : public Component
{
public:
    struct Wiring
    {
        Ref<UiMiniStoreIconsPanelFactory> factory;
        Ref<UiMiniStoreIconsPanelAnimations> animations;
        /// The card's inside, which holds either the grid or the scrolling row.
        Ref<Ui::RectTransform> content;
        Ref<Ui::GridLayout> gridLayoutGroup;
        Ref<Ui::ScrollView> scrollView;
        Ref<Ui::RowLayout> horizontalLayoutGroup;
        Ref<Ui::RectTransform> tapToClose;
        Ref<Ui::Button> expandArrow;
        Ref<Ui::Button> shrinkArrow;
    };

    explicit UiMiniStoreIconsPanelLayout(Wiring wiring) : _ui(std::move(wiring)) {}

    /// Called once the factory has made the buttons.
    void Initialize();
    void ExpandLandscape();
    void ShrinkLandscape();

    void OnCreate() override;

private:
    void AdaptOrientation();
    void AdaptToLandscapeScroll(const MiniStoreScreen& screen);
    void Apply(const MiniStoreGeometry& geometry);
    void ShowArrows(bool expand, bool shrink);
    void AnimateHeight(float height);

    Wiring _ui;
    float _foldedHeight = 0;
};

}
