#include "app/wiring/challenges.h"

#include "challenges/core/base_challenge_controller.h"
#include "kit/canvases.h"

namespace Tumbletile
{

void BuildChallenges(DuriRadiDurozavView::Wiring& view)
{
    const Ui::Node canvas = Kit::Canvas("ChallengesCanvas", Kit::Layer::Popups, {}, 45);

    // One line for each challenge. They start in this order, and the panels of a later one lie on top.
    view.challengeControllers = {};
}

}
