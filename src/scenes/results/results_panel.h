#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "scenes/interfaces/interstitial_display.h"
#include "scenes/results/a_results_panel.h"

#include <vector>

namespace Tumbletile
{

class CollectableData;
class CollectableGroupUITemplate;
class CollectableUITemplate;
class ICollectableUI;

namespace Ui
{
class Image;
class RowLayout;
}

/// The plainer results screen: the stars, the time that was left and what the level gathered, including the tokens of
/// a running car race or river adventure. Both of its buttons lead home. The game configuration chooses it in place
/// of `ResultsPanelWithChallenges`; the view hub owns it.
class ResultsPanel final : public AResultsPanel, public IInterstitialDisplay
{
public:
    struct Wiring
    {
        Parts results;
        Ref<Ui::Label> titleText;

        std::vector<Ref<Ui::Image>> stars;
        Template<CollectableUITemplate> collectableUITemplate;
        Template<CollectableGroupUITemplate> collectableGroupUITemplate;
        Ref<Ui::RowLayout> collectablesParent;
        Sprite raceCarToken;
        Sprite riverAdventureToken;

        Ref<SceneObject> starsContainer;
        Ref<SceneObject> timerContainer;
        Ref<SceneObject> collectedItemsContainer;
        Vector2 starsContainerNormalPosition;
        Vector2 timerContainerNormalPosition;
        Vector2 starsContainerNoCollectablesPosition;
        Vector2 timerContainerNoCollectablesPosition;
    };

    static constexpr float ElementAnimDuration = 0.3f;
    static constexpr int FourOrLessCollectablesSpacing = 46;
    static constexpr int FourCollectablesSpacing = 25;
    static constexpr int FiveCollectablesSpacing = 5;

    /// The row's spacing for `tokens` event tokens beside `entries` gathered things. The names of the constants are
    /// older than the rule: below four views in all, four, and more.
    static int SpacingFor(int tokens, int entries);

    explicit ResultsPanel(Wiring wiring);

    void Show(std::shared_ptr<LevelRuntimeData> levelRuntimeData, Callback onResultsPanelClose) override;

    /// This screen shows no interstitial of its own, and does not call `callback`.
    void ShowInterstitial(std::function<void()>, float) override {}

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Both buttons end here.
    void DisablePanel(Callback callback);
    /// Closes without going home: the level has been left otherwise.
    void OnNewGame() override;

    const std::vector<Ref<ICollectableUI>>& CollectableViews() const { return _collectablesView; }

private:
    Ref<SceneObject> ParentFor(ChallengeResultsButtonPlacement) const override { return {}; }
    void RegisterButton(const Ref<Component>&, ChallengeResultsButtonPlacement) override {}
    Task<> AfterShowPanel() override;
    void Dismiss(Callback callback, const Callback& beforeHiding);

    void SetButtonsInteractable(bool interactable);
    void SetDefaultStars();
    void SetupContainers(bool collectedItemsActive);
    void CreateCollectables(const std::vector<CollectableData>& collectablesData);
    template <class View>
    Ref<View> AddView(const Template<View>& viewTemplate);
    void OnSequenceComplete();

    Wiring _ui;
    std::vector<Ref<ICollectableUI>> _collectablesView;
    std::vector<Vector3> _starsStartPos;
    Sequence _animationSequence;
    bool _carRaceActive = false;
    bool _riverAdventureActive = false;
};

/// The plainer results screen, for a game configuration that names it.
Ref<ResultsPanel> BuildLegacyResultsPanel(Ui::Node parent);

}
