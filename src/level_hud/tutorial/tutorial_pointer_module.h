#pragma once

#include "level_hud/tutorial/bobbing_pointer.h"
#include "level_hud/tutorial/pointer_direction.h"

namespace Tumbletile
{

/// How far short of its target a pointer stays.
enum class PointerOffset
{
    NONE,
    SMALL,
    BIG,
};

/// The hand or the arrow of a level's tutorials. It stays on the screen, and its distances are in world units.
class TutorialPointerModule final : public BobbingPointer
{
public:
    using BobbingPointer::BobbingPointer;

    /// A negative padding enlarges the area that takes taps.
    void Play(const Ref<SceneObject>& clickTarget, PointerDirection direction,
              PointerOffset offset = PointerOffset::NONE, float speed = 1, Ui::Insets rayCastPadding = {});
    void Stop() override;
    void OnCompleteStep() override;
};

/// The canvas is an overlay. The hand's button is named "TutorialHand"; the arrow lets taps through.
Ref<TutorialPointerModule> BuildTutorialHand(Ui::Node canvas);
Ref<TutorialPointerModule> BuildTutorialArrow(Ui::Node canvas);

}
