#pragma once

namespace Tumbletile
{

/// The screen whose counters flying rewards aim at.
enum class RewardsScreenOrigin
{
    None,
    Home,
    Results,
};

}
