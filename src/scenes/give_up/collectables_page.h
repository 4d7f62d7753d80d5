/*
 * Declares the give-up page that shows collectables as a row of views. The box calls Setup to fill
 * the row, then the show and hide hooks, which go on to the views that the last Setup made.
 */
#pragma once

#include "engine/scene/template.h"
#include "engine/ui/node.h"
#include "scenes/give_up/what_you_will_lose_page.h"

namespace Tumbletile
{

class CollectableGroupUITemplate;
class CollectableUITemplate;
class ICollectableUI;

/// Shows up to four things that a give-up costs: what was collected and, where there is room, a life and the stars.
class CollectablesPage final : public Component, public IWhatYouWillLosePage
{
public:
    struct Wiring
    {
        Ref<Ui::RowLayout> collectablesParent;
        Template<CollectableUITemplate> collectableUITemplate;
        Template<CollectableGroupUITemplate> collectableGroupUITemplate;
    };

    explicit CollectablesPage(Wiring wiring) : _parts(std::move(wiring)) {}

    Ref<SceneObject> GetSceneObject() const override { return Owner(); }
    void SetActive(bool active) override { Owner()->SetActive(active); }
    // Even with nothing collected there is room for the star, so the row is not empty.
    bool CanBeShown() const override { return true; }
    void Setup(const std::vector<CollectableData>& collectables) override;
    void OnAfterPageShow() override;
    void OnBeforePageHide() override;

private:
    Ref<SceneObject> AddView(const Sprite& icon, int amount);
    void AddGroupView(const std::vector<CollectableData>& members);

    Wiring _parts;
    // In the order of creation, which differs from the row's order once the life and the star have
    // moved to the front.
    std::vector<Ref<SceneObject>> _collectableUiViews;
};

Ref<CollectablesPage> BuildCollectablesPage(Ui::Node parent);

}
