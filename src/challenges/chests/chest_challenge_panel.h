/*
 * Declares the chest popup: one panel with a star face and a level face, of which EnablePanel
 * shows the one its key names.
 */
#pragma once

#include "ads/bans/ad_visibility_ban_manager.h"
#include "ui_toolkit/panels/panel_with_background.h"

namespace Tumbletile
{

namespace Ui
{
class Button;
class Label;
}

/// Tells what a chest still needs, when its button is tapped.
class ChestChallengePanel final : public PanelWithBackground
{
public:
    struct Wiring
    {
        PanelSetup panel;
        Ref<SceneObject> starChestParent;
        Ref<SceneObject> levelChestParent;
        Ref<Ui::Label> title;
        Ref<Ui::Button> closeButton;
        Ref<Ui::Button> continueButton;
        Ref<Ui::Image> starChestProgressBarImage;
        Ref<Ui::Label> starChestProgressText;
        Ref<Ui::Label> levelChestDescription;
    };

    // The base is built before `_ui`, so it reads `wiring.panel` before the wiring is moved from.
    explicit ChestChallengePanel(Wiring wiring) : PanelWithBackground(wiring.panel), _ui(std::move(wiring)) {}

    /// The key is "star_chest" or "level_chest".
    void EnablePanel(const std::string& key);
    void OnCreate() override;

private:
    void ShowStarChest() const;
    void ShowLevelChest() const;
    void Close();

    Wiring _ui;
    // Kept as a member so that Close removes the very ban that EnablePanel added.
    AdVisibilityBan _mrecVisibilityBan{"chest_popup"};
};

}
