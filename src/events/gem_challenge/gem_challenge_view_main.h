#pragma once

#include "challenges/core/challenge_main_panel.h"

namespace Tumbletile
{

/// The three chests with their bars. The controller fills them in.
class GemChallengeViewMain final : public ChallengeMainPanel
{
public:
    explicit GemChallengeViewMain(Parts parts) : ChallengeMainPanel(std::move(parts)) {}
};

}
