#pragma once

#include <string_view>

/// The keys of a crash report that say where the player was.
namespace Tumbletile::FirebaseCustomKeys
{

void SetGlobalLevelIndexValue(std::string_view value);
void SetRefLevelIndexValue(std::string_view value);
void SetDezStateValue(std::string_view value);

}
