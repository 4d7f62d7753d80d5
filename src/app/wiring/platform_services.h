#pragma once

namespace Tumbletile
{

// The start actions of these service modules.

void StartInAppUpdates();
void StartLocalNotifications();

}
