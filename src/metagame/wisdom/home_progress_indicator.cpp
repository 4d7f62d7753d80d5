/*
 * Writes a number on a badge's label and remembers it, so that a later count can start from what
 * is shown.
 */
#include "metagame/wisdom/home_progress_indicator.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "runtime/format.h"

namespace Tumbletile
{

void HomeProgressIndicator::Initialize()
{
    if (_ui.overrideSiblingIndex >= 0)
        Owner()->SetSiblingIndex(_ui.overrideSiblingIndex);
}

void HomeProgressIndicator::SetProgress(int progress)
{
    _currentProgress = progress;
    _ui.progressNoText->SetText(ToText(progress));
}

}
