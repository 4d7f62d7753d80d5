#pragma once

namespace Tumbletile
{

/// Tells the player if the saved game was found damaged, and from now on whenever saving begins to fail.
void ConnectStorageNotices();

}
