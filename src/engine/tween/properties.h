/*
 * Declares the functions that turn a reference to an engine object into a property with a getter,
 * a setter and a target, where the type of the reference picks among the `Alpha` overloads.
 */
#pragma once

#include "engine/tween/animated_property.h"

namespace Tumbletile
{
// The names are enough here, as the functions only take references to a `Ref` of them; binding
// their members needs the full types.
class SceneObject;
class SpriteRenderer;
}

namespace Tumbletile::Ui
{
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
}

/// The engine's properties that tweens and clips animate.
namespace Tumbletile::Properties
{

AnimatedProperty Position(const Ref<SceneObject>& target);
AnimatedProperty LocalPosition(const Ref<SceneObject>& target);
AnimatedProperty LocalScale(const Ref<SceneObject>& target);
AnimatedProperty EulerAngles(const Ref<SceneObject>& target);
AnimatedProperty LocalEulerAngles(const Ref<SceneObject>& target);

AnimatedProperty AnchoredPosition(const Ref<Ui::RectTransform>& target);
AnimatedProperty SizeDelta(const Ref<Ui::RectTransform>& target);
AnimatedProperty Alpha(const Ref<Ui::CanvasGroup>& target);
AnimatedProperty Alpha(const Ref<Ui::Graphic>& target);
AnimatedProperty Alpha(const Ref<SpriteRenderer>& target);
AnimatedProperty Tint(const Ref<Ui::Graphic>& target);
AnimatedProperty FillAmount(const Ref<Ui::Image>& target);

}
