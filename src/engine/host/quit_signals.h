#pragma once

/// Turns SIGTERM, SIGINT and SIGHUP into a wish to quit in order.
namespace Tumbletile::QuitSignals
{

void Catch();
bool Received();

}
