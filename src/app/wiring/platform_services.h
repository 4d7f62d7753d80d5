#pragma once

#include "runtime/ref.h"

namespace Tumbletile
{

// The start actions of these service modules.

void StartInAppUpdates();
void StartLocalNotifications();
Ref<Tracked> CreateAppRating();
void StartAppRating();

}
