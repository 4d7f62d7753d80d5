#pragma once

namespace Tumbletile
{

/// The start action of the ads module.
void StartAds();

}
