#pragma once

#include "engine/scene/component.h"

namespace Tumbletile
{

namespace Ui
{
class Button;
class Image;
class Label;
class Toggle;
}

/// Lies over the community's tab: it selects the tab, or says from which level it will.
class CommunityButton : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Button> button;
        Ref<Ui::Toggle> toggle;
        Ref<Ui::Image> communityImage;

        /// The tooltip.
        Ref<SceneObject> communityToolkit;
        Ref<Ui::Label> unlockLevelText;
    };

    explicit CommunityButton(Wiring wiring) : _ui(std::move(wiring)) {}

    void TryOpenCommunity();

    void OnCreate() override;
    void OnEnable() override { TintIcon(); }

private:
    void TintIcon();
    void ShowTooltip();
    void OpenCommunity();

    Wiring _ui;
};

}
