#include "challenges/widgets/base_challenge_progress_notch.h"

#include "challenges/widgets/circular_progress_bar.h"
#include "engine/ui/layout_element.h"

namespace Tumbletile
{

void BaseChallengeProgressNotch::UpdateProgressValue()
{
    _parts.circularProgressBar->FillAmount(Progress{CurrentValue(), RequiredValue()}.Fraction());
    _parts.collectableImage->SetSprite(GetChallengeCollectableSprite());
    SetVisibility(IsChallengeActive());
}

void BaseChallengeProgressNotch::SetVisibility(bool visible)
{
    _parts.canvasGroup->SetAlpha(visible ? 1 : 0);
    _parts.canvasGroup->SetBlocksRaycasts(visible);
    _parts.layoutElement->SetIgnoreLayout(!visible);
    _isVisible = visible;
}

}
