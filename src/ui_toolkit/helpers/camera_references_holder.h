#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "foundation/singletons/singleton_behaviour.h"

namespace Tumbletile
{

/// The scene's cameras, for canvases that are built apart from them.
class CameraReferencesHolder final : public Singletons::SingletonBehaviour<CameraReferencesHolder>
{
public:
    struct Wiring
    {
        Ref<Camera> mainCamera;
        Ref<Camera> bottomBarCamera = {};
    };

    explicit CameraReferencesHolder(Wiring cameras) : _cameras(std::move(cameras)) {}

    const Ref<Camera>& MainCamera() const { return _cameras.mainCamera; }
    const Ref<Camera>& BottomBarCamera() const { return _cameras.bottomBarCamera; }

private:
    Wiring _cameras;
};

/// Gives a canvas the holder's main camera, in its first frame.
class SetMainCameraToCanvas final : public Component
{
public:
    explicit SetMainCameraToCanvas(Ref<Ui::Canvas> targetCanvas) : _targetCanvas(std::move(targetCanvas)) {}

    void OnStart() override { _targetCanvas->SetWorldCamera(CameraReferencesHolder::Instance()->MainCamera()); }

private:
    Ref<Ui::Canvas> _targetCanvas;
};

}
