#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Tumbletile
{

namespace Ui
{
class Image;
class Label;
}

/// A view of a collectable, or of a group of them, on a page that comes and goes.
class ICollectableUI
{
public:
    virtual ~ICollectableUI() = default;

    virtual Ref<SceneObject> Transform() const = 0;
    virtual void OnShown() {}
    virtual void OnBeforeHide() {}
};

/// Shows a collectable's icon and an amount.
class CollectableUITemplate : public Component, public ICollectableUI
{
public:
    struct Wiring
    {
        Ref<Ui::Image> collectableImage;
        Ref<Ui::Label> collectableAmount;
    };

    explicit CollectableUITemplate(Wiring wiring) : _ui(std::move(wiring)) {}

    void Setup(Sprite collectableIcon, int amountCollected, bool visible, bool preserveAspect = false);
    void Reveal() { SetVisible(true); }

    /// An amount of 0 shows no number.
    void UpdateAmount(int amount);

    Ref<SceneObject> Transform() const override { return Owner(); }

private:
    void SetVisible(bool visible);

    Wiring _ui;
};

}
