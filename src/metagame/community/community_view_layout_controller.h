#pragma once

#include "engine/scene/component.h"

namespace Tumbletile
{

namespace Ui
{
class RectTransform;
}

/// Keeps a page's content between the home screen's two bars, wherever the notch and the banner have put them. The
/// content is a column, whose list takes the height that its other parts leave free.
class CommunityViewLayoutController : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::RectTransform> topBar;
        Ref<Ui::RectTransform> bottomBar;

        /// Stretched over its parent.
        Ref<Ui::RectTransform> content;
    };

    explicit CommunityViewLayoutController(Wiring wiring) : _ui(std::move(wiring)) {}

    void LayoutCommunityView();

    void OnEnable() override;
    void OnDisable() override;

private:
    void LayoutCommunityViewCallback();
    Task<> LayoutAtEndOfFrame();

    Wiring _ui;
};

}
