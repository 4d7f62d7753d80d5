#pragma once

#include "challenges/core/challenge_show_button.h"

namespace Tumbletile
{

/// The endless sale's button on the home and the results screens.
class EndlessSaleHomeButton final : public ChallengeShowButton
{
public:
    using ChallengeShowButton::ChallengeShowButton;
};

}
