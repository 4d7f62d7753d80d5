#pragma once

#include "challenges/core/challenge_activator_panel.h"
#include "challenges/core/challenge_ended_panel.h"
#include "challenges/core/challenge_main_panel.h"
#include "runtime/ordered_map.h"
#include "ui_toolkit/panels/panel_with_background.h"

#include <map>
#include <memory>

namespace Tumbletile
{

class LocalizedRichText;
class RenovateEventView;
class RenovateHeader;
struct RenovateEventConfiguration;
struct RenovateEventContent;
struct RenovateTierSaveData;

namespace Ui
{
class CanvasGroup;
class Graphic;
class Image;
}

/// The start popup of the renovate event: the theme's title and picture, what to do and a start button, or the level
/// that unlocks it.
class RenovateViewActivator final : public ChallengeActivatorPanel
{
public:
    struct Wiring
    {
        Parts panel;
        Ref<LocalizedRichText> titleLocalized;
        Ref<LocalizedRichText> startLabel;
        Ref<LocalizedRichText> levelLabelUnder;
        Ref<Ui::Image> heroImage;
        Ref<Ui::Button> startButton;
        Ref<Ui::CanvasGroup> canvasGroup;
    };

    static constexpr const char* TitleLocalizedKey = "dez_renovate_event_title_{0}";
    static constexpr const char* TitleLocalizedFallback = "{0} RENOVATION";
    static constexpr const char* TitleFallback = "RENOVATE EVENT";

    explicit RenovateViewActivator(Wiring wiring) : ChallengeActivatorPanel(wiring.panel), _ui(std::move(wiring)) {}

    void Initialise(Ref<BaseChallengeController> baseChallenge) override;
    void OnShow() override;
    void SetUp() override;
    void SetUpLocked();
    void ActivateRenovate();

    /// The title's key and fallback for a theme's title key.
    static std::pair<std::string, std::string> TitleOf(const std::string& titleKey);

private:
    Wiring _ui;
};

/// The event's screen: the header, the themed room, the time left, the how-to button and the play button.
class RenovateViewMain final : public ChallengeMainPanel
{
public:
    /// Builds a theme's room, once for each theme.
    using RoomBuilder = std::function<Ref<RenovateEventView>(Ref<SceneObject> parent, const RenovateEventContent&)>;

    struct Wiring
    {
        Parts panel;
        Ref<Ui::Button> closeButton;
        Ref<SceneObject> renovateHolder;
        Ref<RenovateHeader> header;
        Ref<Ui::Button> infoButton;
        Ref<Ui::Button> playButton;
        Ref<Ui::CanvasGroup> botButtonsCanvasGroup;
        Ref<Ui::Label> timeText;
        RoomBuilder buildRoom;
    };

    explicit RenovateViewMain(Wiring wiring) : ChallengeMainPanel(wiring.panel), _ui(std::move(wiring)) {}

    void Initialise(Ref<BaseChallengeController> baseChallenge) override;
    void OnShow(Callback extraCallback) override;
    void OnClose(bool instant, Callback extraOnCloseCallback) override;
    void SetupRenovateView(const RenovateTierSaveData& tierSaveData, std::function<void(int)> onStepClaimed,
                           std::function<void()> onAnimationComplete, bool isFinalTier, bool isOpen,
                           const OrderedMap<int, int>& previousStepsWithAmount,
                           std::function<void(int)> onStepCollectedCollectablesAnimationCompleted,
                           const RenovateEventConfiguration& eventConfiguration);
    void ToggleBottomButtons(bool show);
    void SetCustomOnCloseJustInCase(std::function<void()> action) { _customOnCloseJustInCase = std::move(action); }
    const Ref<RenovateEventView>& Current() const { return _current; }

    void OnCreate() override;
    void OnFixedUpdate() override;

private:
    void SetupSceneBeforeShow();
    void OnPlay();

    Wiring _ui;
    Ref<RenovateEventView> _current;
    /// The room of each theme, built on its first opening and kept for the next, with the content it reads.
    std::map<std::shared_ptr<const RenovateEventContent>, Ref<RenovateEventView>> _rooms;
    std::string _timerFinishedLocalizedString = "dez_renovate_finished";
    bool _doNotShowRewardsAndClearPopupsQueue = false;
    std::function<void()> _customOnCloseJustInCase;
};

/// How the event works: the theme's tutorial picture and a list of points that appear one after another.
class RenovateViewInfo final : public PanelWithBackground
{
public:
    struct Wiring
    {
        PanelSetup panel;
        Ref<Ui::Button> closeButton;
        std::vector<Ref<Ui::CanvasGroup>> listOfItems;
        Ref<Ui::Image> imageToLoadInto;
    };

    explicit RenovateViewInfo(Wiring wiring) : PanelWithBackground(wiring.panel), _ui(std::move(wiring)) {}

    void Initialise();
    void OnShow(bool animated);

private:
    Task<> RevealItems();

    Wiring _ui;
};

/// The end of a period: it sends the end, takes the buttons away and resets the event, without ever showing.
class RenovateViewEnded final : public ChallengeEndedPanel
{
public:
    explicit RenovateViewEnded(Parts parts) : ChallengeEndedPanel(std::move(parts)) {}

    void OnShow(Callback extraAction) override;
};

/// A panel with a close and an extend button, which nothing opens.
class RenovateViewExtend final : public PanelWithBackground
{
public:
    struct Wiring
    {
        PanelSetup panel;
        Ref<Ui::Button> closeButton;
        Ref<Ui::Button> extendButton;
    };

    explicit RenovateViewExtend(Wiring wiring) : PanelWithBackground(wiring.panel), _ui(std::move(wiring)) {}

    void Initialise();
    void OnShow();
    void Extend() {}

private:
    Wiring _ui;
};

}
