#pragma once

#include "engine/math/vector.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "metagame/collectables/collectable_data.h"
#include "metagame/collectables/collectable_ui.h"

namespace Tumbletile
{

namespace Ui
{
class Button;
class CanvasGroup;
}

/// Shows the variants of one kind behind one icon and their total. A tap opens them for a moment, or closes them.
class CollectableGroupUITemplate : public Component, public ICollectableUI
{
public:
    struct Wiring
    {
        /// The group's own icon and total.
        Ref<CollectableUITemplate> total;
        Template<CollectableUITemplate> collectableUITemplate;
        Ref<SceneObject> groupParent;
        Ref<Ui::CanvasGroup> groupParentCanvasGroup;
        Ref<Ui::Button> button;
        Vector3 collectableSize = Vector3::One();
        float stayOnAnimation = 2;
    };

    explicit CollectableGroupUITemplate(Wiring wiring) : _ui(std::move(wiring)) {}

    /// Without members the group does not open.
    void Setup(Sprite groupIcon, int groupAmountCollected, bool visible,
               const std::vector<CollectableData>& collectableDatas = {}, bool visibleGroup = false);
    void Reveal() { _ui.total->Reveal(); }
    void UpdateAmount(int amount) { _ui.total->UpdateAmount(amount); }

    Ref<SceneObject> Transform() const override { return Owner(); }
    void OnShown() override { GroupAnimate(_ui.stayOnAnimation); }
    void OnBeforeHide() override;

private:
    void Toggle() { GroupAnimate(0); }
    void GroupAnimate(float stayOn);

    Wiring _ui;
    Sequence _sequence;
    bool _isGroupOpen = false;
};

}
