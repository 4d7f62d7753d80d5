#pragma once

#include <optional>

#include "ads/bans/ad_visibility_ban.h"
#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "events/car_race/car_race_data_manager.h"
#include "runtime/task.h"
#include "scenes/give_up/what_you_will_lose_page.h"
#include "ui_toolkit/panels/panel_state_listener.h"

namespace Tumbletile
{

namespace Ui
{
class Button;
class CanvasGroup;
class Image;
class Label;
}

/// One entrant's badge in the booster panel's footer: a name and a place.
class RaceFooterPlayer final : public Component
{
public:
    struct Wiring
    {
        Ref<SceneObject> background;
        Ref<Ui::Label> playerNameText;
        Ref<Ui::Label> playerPositionText;
        Ref<Ui::Image> backgroundImage;
        Sprite playerBackgroundSprite;
        Sprite botBackgroundSprite;
        Ref<Ui::Image> positionBackgroundCircle;
        Color nonFirstInnerColor;
        Color firstInnerColor;
    };

    explicit RaceFooterPlayer(Wiring wiring) : _ui(std::move(wiring)) {}

    /// Pops in after the delay, in milliseconds: at once when the badge shows, or else as soon as it comes to show,
    /// since the booster panel fills its footer before it opens.
    void Setup(CarBot data, int delay);
    void Hide();

    void OnEnable() override;

private:
    Task<> PopIn(int delay);

    Wiring _ui;
    std::optional<int> _popInDelay;
};

/// The car race in the footer of the booster panel: the five entrants with their places while a race runs, or a car
/// and a button that starts the race from there.
class CarRaceFooter final : public Component, public IPanelStateListener
{
public:
    struct Wiring
    {
        Ref<SceneObject> masterParent;
        Ref<Ui::Button> buttonDependingOnState;
        Ref<SceneObject> car;
        std::vector<Ref<SceneObject>> wheels;
        Ref<SceneObject> winPosition;
        Ref<Ui::CanvasGroup> buttonCanvasGroup;
        Ref<Ui::CanvasGroup> joinTextCanvasGroup;
        /// The badges' row.
        Ref<SceneObject> badges;
        std::vector<Ref<RaceFooterPlayer>> raceFooterBots;
    };

    explicit CarRaceFooter(Wiring wiring) : _ui(std::move(wiring)) {}

    void Setup();
    void HideAll();
    void SetupRaceInProgress();
    void SetupRacePendingStart();

    void BeforeShowPanel() override { Setup(); }
    void AfterShowPanel() override {}
    void BeforeClosePanel() override {}
    void AfterClosePanel() override;

private:
    void StartRace();
    Task<> MoveCarAnimation();

    Wiring _ui;
    AdVisibilityBan _footerBan{"Car Race BoosterPanel footer"};
    Vector3 _carStart;
    bool _carStartKept = false;
};

/// The page of the give-up box that shows the prize of the race that giving up puts at risk.
class CarRacePage final : public Component, public IWhatYouWillLosePage
{
public:
    struct Wiring
    {
        Ref<SceneObject> lessThanThreeRewardsParent;
        Ref<SceneObject> moreThanThreeRewardsParent;
    };

    explicit CarRacePage(Wiring wiring) : _ui(std::move(wiring)) {}

    Ref<SceneObject> GetSceneObject() const override { return Owner(); }
    bool CanBeShown() const override;
    void Setup(const std::vector<CollectableData>& collectables) override;
    void SetActive(bool active) override;

private:
    Wiring _ui;
};

}
