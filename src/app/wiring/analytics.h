#pragma once

namespace Tumbletile
{

// The start actions of the three analytics modules.

void StartDefaultFrameworks();
void StartAnalytics();
void StartCustomEventLib();

}
