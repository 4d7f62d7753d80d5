#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/node.h"

namespace Tumbletile
{

/// A picture that moves back and forth at a target, and can be tapped in its place.
class BobbingPointer : public Component
{
public:
    struct Wiring
    {
        Ref<SceneObject> pointerTransform;

        /// Hidden while the pointer is stopped.
        Ref<Ui::Graphic> pointerImage;
    };

    explicit BobbingPointer(Wiring wiring) : _parts(std::move(wiring)) {}

    virtual void Stop();
    void SetCallback(std::function<void()> callback) { _callbackOnClick = std::move(callback); }
    void OnPointerClick() const;

    /// Forgets the callback.
    virtual void OnCompleteStep();

    void OnCreate() override;

protected:
    static constexpr float SwingSeconds = 0.45f;

    /// Shows the pointer, and swings it between two points of the screen.
    Tween Bob(Vector2 from, Vector2 to, float degrees, float seconds);

    Wiring _parts;

    /// Repeats the `Play` that is showing, after the screen has changed its size.
    std::function<void()> _playAgain;

private:
    Task<> FollowTargetAfterResize();

    Tween _currentAnimation;
    std::function<void()> _callbackOnClick;
};

}
