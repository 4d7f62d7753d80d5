#pragma once

#include "metagame/view/duri_radi_durozav_view.h"

namespace Tumbletile
{

/// Builds the challenges into the home scene, and hands them to the view hub.
void BuildChallenges(DuriRadiDurozavView::Wiring& view);

}
