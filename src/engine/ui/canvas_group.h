#pragma once

#include "engine/ui/layout.h"

namespace Tumbletile::Ui
{

/// Fades, locks or lets taps through everything below it.
class CanvasGroup final : public Element
{
public:
    /// A faded group still takes taps, unless `BlocksRaycasts` is off.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    /// Takes the colour out of everything below.
    bool IsGrey() const { return _grey; }
    void SetGrey(bool grey);

    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    /// False when a group on the object or above it is locked.
    static bool AllowsInteraction(const SceneObject& object);

    void OnEnable() override;
    void OnDisable() override;
    void CopyLookTo(SceneObject& target) const override;

private:
    void NotifyBelow() const;

    float _alpha = 1;
    bool _grey = false;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}
