#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace Tumbletile
{

/// The gift of a mini-game, which is invisible and untouchable until that game shows it.
class MiniGameGiftPopup : public Component
{
public:
    void OnCreate() override
    {
        _canvasGroup = Owner()->GetOrAdd<Ui::CanvasGroup>();
        _canvasGroup->SetAlpha(0);
        _canvasGroup->SetInteractable(false);
        _canvasGroup->SetBlocksRaycasts(false);
    }

protected:
    Ref<Ui::CanvasGroup> _canvasGroup;
};

}
