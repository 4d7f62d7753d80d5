#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "foundation/singletons/singleton_behaviour.h"

#include <vector>

namespace Tumbletile
{

class Camera;
class JsonFields;

namespace TripleMatch2D
{
class TileView;
}

/// Rings of rays round a touch: how many rays each has, and its radius as a share of the touch radius.
struct RaycastLogicConfig
{
    std::vector<int> numPointsArray = {1, 10, 20, 30, 40, 50, 60};
    std::vector<float> radiusArray = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 1};

    void Fields(JsonFields& field);
};

enum class RaycastCollisionMethod
{
    /// By the number of rays, favouring pictures that wait in the bar.
    Default = 0,
    /// By depth.
    NewMethod = 1,
};

/// What the rays of one pick found out about one tile.
struct RayCollisionInfo
{
    Ref<TripleMatch2D::TileView> tileViewHit;
    int numberOfTimesHit = 1;
    bool existsInBottomBar = false;
    float zIndex = 0;
    bool centerHit = false;

    float CalculateWeight(int timesHitWeight, float existsInBottomBarWeight) const;
};

/// Decides which tile of the pile a touch means.
class TripleMatchRaycastLogic : public Singletons::SingletonBehaviour<TripleMatchRaycastLogic>
{
public:
    /// In world units. A tester may change it.
    static inline float InputCircleOverlapRadius = 0.05f;

    struct Wiring
    {
        RaycastLogicConfig defaultRaycastConfig = {};
        RaycastLogicConfig fewRaysConfig = {};
        RaycastLogicConfig veryFewRaysConfig = {};

        void Fields(JsonFields& field);
    };

    explicit TripleMatchRaycastLogic(Wiring wiring);

    /// Empty when no tile is there.
    Ref<TripleMatch2D::TileView> GetTileFromTouch(Vector2 touchPosition);

    void ChangeRaycastConfigTo(const RaycastLogicConfig& config);
    void SetDefaultRaycastConfig() { ChangeRaycastConfigTo(_configs.defaultRaycastConfig); }
    void SetFewRaysConfig() { ChangeRaycastConfigTo(_configs.fewRaysConfig); }
    void SetVeryFewRaysConfig() { ChangeRaycastConfigTo(_configs.veryFewRaysConfig); }
    int MaxNumberOfRays() const { return static_cast<int>(_rays.size()); }

    RaycastCollisionMethod GetRaycastCollisionMethod() const { return _raycastCollisionMethod; }
    void SetRaycastCollisionMethod(RaycastCollisionMethod method) { _raycastCollisionMethod = method; }

    /// A developer's aid: draws a circle over the pile until the returned object is destroyed.
    Ref<SceneObject> DrawCircle(Vector3 center, float radius, Color color) const;

private:
    struct Ray
    {
        /// As a share of the touch radius.
        Vector2 offset;
        bool isCenter;
    };

    void RaycastCircleAll(Vector2 origin, float radius);
    void AddExistsInBottomBarInfoOnRayHitInfo();
    void SortRayCollisionListBasedOnZ();
    void SortRayCollisionListBasedOnWeight();

    Wiring _configs;
    RaycastCollisionMethod _raycastCollisionMethod = RaycastCollisionMethod::NewMethod;
    std::vector<Ray> _rays;
    std::vector<RayCollisionInfo> _rayCollisionInfoList;
};

}
