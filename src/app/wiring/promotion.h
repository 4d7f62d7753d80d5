#pragma once

namespace Tumbletile
{

/// The starts of the modules that spread the word about this game and the maker's others.
void StartNativeSharing();
void StartSharing();
void StartCrossPromo();

}
