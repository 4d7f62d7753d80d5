/*
 * Replaces the button's state transition with one that fades each graphic in its list to the tint
 * of the new state.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

#include <vector>

namespace Tumbletile
{

/// A button that tints a whole set of graphics by its state.
class MultiImageButton final : public Ui::Button
{
public:
    explicit MultiImageButton(std::vector<Ref<Ui::Graphic>> targetGraphics) : _targetGraphics(std::move(targetGraphics))
    {
    }

    const std::vector<Ref<Ui::Graphic>>& GetTargetGraphics() const { return _targetGraphics; }

protected:
    // The base class's transition is not called, so a graphic has to be in the list to be tinted
    // here. An instant change is a fade of 0 length.
    void DoStateTransition(Ui::SelectionState state, bool instant) override
    {
        for (const auto& graphic : _targetGraphics)
            graphic->CrossFadeTint(Colors().For(state), instant ? 0 : Colors().fadeDuration);
    }

private:
    std::vector<Ref<Ui::Graphic>> _targetGraphics;
};

}
