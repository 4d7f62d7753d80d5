#pragma once

namespace Tumbletile
{

/// Where a challenge's button stands on the home screen.
enum class ChallengeHomeButtonPlacement
{
    Left,
    Right,
    Weekly,
};

}
