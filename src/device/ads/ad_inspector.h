#pragma once

#include <string>

namespace Tumbletile::Device
{

/// A mediation's own debugging screen.
void ShowAdInspector(const std::string& title, const std::string& report);

}
