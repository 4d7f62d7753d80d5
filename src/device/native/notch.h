#pragma once

namespace Tumbletile::Device
{

/// Start-up hook: gives the screen a cut-out and a gesture bar while the setting `notch` is on.
void ConnectNotch();

}
