/*
 * Holds what play buttons share: wiring of the press, and a refresh of caption and badge that has
 * to run before each showing, because neither follows the level by itself. Subclasses extend the
 * virtual steps.
 */
#include "scenes/play_button/a_play_button.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/inspect.h"
#include "scenes/play_button/level_badge_view.h"
#include "scenes/play_button/play_button_text.h"

namespace Tumbletile
{

void APlayButton::Initialize(std::function<void()> onPressPlay)
{
    if (onPressPlay)
        _parts.playButton->OnClick.Add(this, std::move(onPressPlay));
    if (_parts.overrideSiblingIndex >= 0)
        Owner()->SetSiblingIndex(_parts.overrideSiblingIndex);
}

void APlayButton::SetupBeforeShow()
{
    _parts.playButtonText->UpdateText();
    _parts.levelBadge->UpdateView();
}

// Finishes at once; a subclass with something to animate overrides it.
Task<> APlayButton::AnimationAfterShow()
{
    co_return;
}

void APlayButton::SetInteractable(bool interactable)
{
    _parts.playButton->SetInteractable(interactable);
}

bool APlayButton::IsUncovered() const
{
    return Ui::IsUncovered(*_parts.playButton->Owner());
}

}
