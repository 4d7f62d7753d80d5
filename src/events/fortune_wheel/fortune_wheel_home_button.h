#pragma once

#include "challenges/core/challenge_show_button.h"

namespace Tumbletile
{

/// The fortune wheel's button on the home and the results screen, with a mark while a free spin is left today.
class FortuneWheelHomeButton final : public ChallengeShowButton
{
public:
    FortuneWheelHomeButton(Parts parts, Ref<SceneObject> attentionIcon)
        : ChallengeShowButton(std::move(parts)), _attentionIcon(std::move(attentionIcon))
    {
    }

    void UpdateView(bool hasAvailableSpins) { _attentionIcon->SetActive(hasAvailableSpins); }
    bool ShowsAttention() const { return _attentionIcon->ActiveSelf(); }

private:
    Ref<SceneObject> _attentionIcon;
};

}
