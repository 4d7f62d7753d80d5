#pragma once

/// Turns SIGTERM, SIGINT and SIGHUP into a wish to quit in order.
namespace Tumbletile::QuitSignals
{

void Catch();
/// Lets the three signals end the program at once again, as when nothing waits to quit in order.
void Release();
bool Received();

}
