#pragma once

#include <functional>

/// The gate through which the meta-game sends its analytics.
namespace Tumbletile::DEZAnalyticsController
{

/// Drops the action when this device is sampled out, unless forced. Otherwise runs it at once if analytics is ready,
/// or else in the first frame in which it is.
void SendEvent(std::function<void()> eventAction, bool forceSend = false);

}
