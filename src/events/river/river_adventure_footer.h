#pragma once

#include "ads/bans/ad_visibility_ban.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "runtime/task.h"
#include "scenes/give_up/what_you_will_lose_page.h"
#include "ui_toolkit/panels/panel_state_listener.h"

namespace Tumbletile
{

class RiverAdventureBot;

namespace Ui
{
class Button;
class Image;
class ScrollView;
}

/// The pager of the footer: the start page, then the islands in three pages.
class RiverAdventureFooterScroll final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::ScrollView> scrollRect;
        Ref<SceneObject> pending;
        Ref<SceneObject> page1;
        Ref<SceneObject> page2;
        Ref<SceneObject> page3;
    };

    explicit RiverAdventureFooterScroll(Wiring wiring) : _ui(std::move(wiring)) {}

    /// Below 0 the start page; then a page for each seven islands.
    const Ref<SceneObject>& PageOf(int islandIndex) const;
    void GoToPending() { SnapToPosition(_ui.pending); }
    void GoToPosition(int islandIndex) { SnapToPosition(PageOf(islandIndex)); }
    void SnapToPosition(const Ref<SceneObject>& target);
    Task<> ScrollToSection(int islandIndex) { return ScrollToPosition(PageOf(islandIndex)); }
    Task<> ScrollToPosition(Ref<SceneObject> target);
    Vector2 GetNewAnchoredPos(const Ref<SceneObject>& target) const;

private:
    Wiring _ui;
};

/// A small island of the footer, whole or, once passed, broken.
class RiverAdventureFooterIsland final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Image> islandImage;
        Sprite normalSprite;
        Sprite brokenSprite;
        Ref<SceneObject> spawnPoint;
    };

    explicit RiverAdventureFooterIsland(Wiring wiring) : _ui(std::move(wiring)) {}

    void SwapToBroken();
    void SwapToNormal();
    Ref<SceneObject> GetSpawnPoint() const;

private:
    Wiring _ui;
};

/// The river in the booster panel's footer: the player's token on a row of small islands while a race runs, or a
/// button that starts a race from there. Banners stay off the screen while it shows.
class RiverAdventureFooter final : public Component, public IPanelStateListener
{
public:
    struct Wiring
    {
        Ref<RiverAdventureBot> botToken;
        Ref<SceneObject> masterParent;
        Ref<Ui::Button> buttonDependingOnState;
        Ref<RiverAdventureFooterScroll> scroller;
        std::vector<Ref<RiverAdventureFooterIsland>> listOfIslands;
    };

    explicit RiverAdventureFooter(Wiring wiring) : _ui(std::move(wiring)) {}

    void OnCreate() override;
    void Setup();
    void HideAll();
    void SetupInProgressView();
    void SetupPendingStartView();
    /// Returns the score.
    int ProgressView();
    void ShowPanels();
    void OnFixedUpdate() override;
    int CurrentIndex() const { return _currentIndex; }

    void BeforeShowPanel() override { Setup(); }
    void AfterShowPanel() override { Setup(); }
    void BeforeClosePanel() override {}
    void AfterClosePanel() override;

private:
    void OnButton();
    Task<> StartFromFooter();

    Wiring _ui;
    AdVisibilityBan _footerBan{"River Adventure BoosterPanel footer"};
    int _currentIndex = -1;
    bool _moving = false;
    bool _pending = false;
};

/// The page of the give-up box that reminds the player of the running river race.
class RiverAdventureWhatYouLose final : public Component, public IWhatYouWillLosePage
{
public:
    Ref<SceneObject> GetSceneObject() const override { return Owner(); }
    bool CanBeShown() const override;
    void Setup(const std::vector<CollectableData>&) override {}
    void SetActive(bool active) override { Owner()->SetActive(active); }
};

}
