#pragma once

#include "ads/bans/ad_visibility_ban.h"
#include "ads/interstitial_show_event.h"
#include "engine/scene/template.h"
#include "metagame/rewards/base_reward.h"
#include "scenes/results/challenge_results_button_placement.h"
#include "ui_toolkit/panels/panel_with_background.h"

namespace Tumbletile
{

class ButtonScreenManager;

namespace Ui
{
class Button;
class Label;
}

class GoalReachedSFX;
class LevelRuntimeData;

/// The screen after a won level, with the celebration and the interstitial that come before it. The view hub owns it.
class AResultsPanel : public PanelWithBackground
{
public:
    struct Parts
    {
        PanelSetup panel;

        /// Empty on a panel without challenge buttons.
        Ref<ButtonScreenManager> resultsButtonScreenManager;
        Ref<GoalReachedSFX> goalReachedObject;

        /// All but the celebration.
        Ref<Ui::CanvasGroup> mainResultScreenCanvas;

        /// The level time that was left.
        Ref<Ui::Label> timeNumberText;
        Ref<Ui::Button> continueButton;
        Ref<Ui::Button> closeButton;
    };

    bool SupportsChallengeButtons() const { return static_cast<bool>(_parts.resultsButtonScreenManager); }
    const Ref<ButtonScreenManager>& ResultsButtonScreenManager() const { return _parts.resultsButtonScreenManager; }

    virtual void Show(std::shared_ptr<LevelRuntimeData> levelRuntimeData, Callback onResultsPanelClose) = 0;

    /// The button takes part in the opening sequence through the interfaces in scenes/interfaces. A panel without
    /// challenge buttons logs an error and makes none.
    template <class T>
    Ref<T> AddButtonToResults(const Template<T>& buttonTemplate, ChallengeResultsButtonPlacement placement)
    {
        if (!SupportsChallengeButtons())
            return LogUnsupported(), Ref<T>();
        const Ref<T> button = Instantiate(buttonTemplate, ParentFor(placement));
        RegisterButton(button, placement);
        return button;
    }

    /// Flies in rewards that were granted while the panel is open.
    virtual Task<> OnReceiveRewardAnimation(RewardList) { return CompletedTask(); }

protected:
    explicit AResultsPanel(Parts parts) : PanelWithBackground(parts.panel), _parts(std::move(parts)) {}

    virtual Ref<SceneObject> ParentFor(ChallengeResultsButtonPlacement placement) const = 0;
    virtual void RegisterButton(const Ref<Component>& button, ChallengeResultsButtonPlacement placement) = 0;
    virtual Task<> AfterShowPanel() = 0;

    /// The end of every `Show`: the celebration if it is due, the interstitial, and then `AfterShowPanel`. Without the
    /// celebration, `announceOpening` says whether the screen tells the meta-game that it is opening.
    void BeginShow(bool announceOpening = true);
    /// Drops what is still to come of the show: the celebration's end, the interstitial and the sequence after it, so
    /// that a panel closed from outside brings none of them up over what follows.
    void StopShow();

    Parts _parts;
    std::shared_ptr<LevelRuntimeData> _currentLevelRuntimeData;
    Callback _resultsPanelClose;
    AdVisibilityBan _resultsFooterBan{"results"};

private:
    static void LogUnsupported();
    Task<> ShowCongratulations(int show);
    static void AnnounceResults(bool announceOpening);
    static void ShowInterstitial(Callback callback);

    /// Counts the shows, and the stops, so that a step of an earlier show knows it is over.
    int _show = 0;
};

}
