#pragma once

/// Turns SIGTERM, SIGINT and SIGHUP into a wish to quit in order.
namespace Tumbletile::QuitSignals
{

void Catch();
/// Lets the three signals end the program at once again, as when nothing waits to quit in order.
void Release();
bool Received();
/// The program's own wish to quit in order, as when a signal came. A window ends its frames for it.
void Request();

}
