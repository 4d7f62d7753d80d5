#pragma once

#include "runtime/ref.h"

namespace Tumbletile
{

class Animator;
class SceneObject;

namespace Ui
{
class CanvasGroup;
}

/// The clips that the events' animators play by trigger name, written once. Each adds its clips to an animator that
/// sits on an object which stays active; `target` is the part that moves and `group` the part that fades.
namespace TriggerClips
{

/// The caller switches the target on and off. "Appear" pops the target in with a little overshoot, "Appear_Immediately"
/// shows it at rest at once, and "Disappear" shrinks and fades it away.
void AddAppearClips(Animator& animator, const Ref<SceneObject>& target, const Ref<Ui::CanvasGroup>& group);

/// For dirt over a room. "Hide" shows the dirt, "Show" the clean state, and "Animate" scrubs the dirt away.
void AddCleanClips(Animator& animator, const Ref<SceneObject>& target, const Ref<Ui::CanvasGroup>& group);

/// "Shake": a short wiggle that asks to be tapped.
void AddShakeClip(Animator& animator, const Ref<SceneObject>& target);

/// "Sink" lowers the target under the surface and "Surface" brings it back.
void AddSinkClips(Animator& animator, const Ref<SceneObject>& target, const Ref<Ui::CanvasGroup>& group);

}

}
