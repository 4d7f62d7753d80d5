#pragma once

#include "runtime/ref.h"

#include <vector>

namespace Tumbletile
{

class CollectableData;
class SceneObject;

/// One page of the box that shows what giving up will cost.
class IWhatYouWillLosePage
{
public:
    virtual ~IWhatYouWillLosePage() = default;

    virtual Ref<SceneObject> GetSceneObject() const = 0;

    /// Whether it has something to show for this attempt.
    virtual bool CanBeShown() const = 0;

    /// With the attempt's losable collectables.
    virtual void Setup(const std::vector<CollectableData>& collectables) = 0;
    virtual void OnAfterPageShow() {}
    virtual void OnBeforePageHide() {}
    virtual void SetActive(bool active) = 0;
};

}
