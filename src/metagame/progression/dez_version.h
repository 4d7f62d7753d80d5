#pragma once

#include <string>
/// The version of the meta-game toolkit.

namespace Tumbletile::DezVersion
{

inline constexpr const char* ResourcesPathVersion = "dez-version";

/// Start-up hook.
void Initialize();

/// Empty when the version file could not be read.
const std::string& SemanticVersion();

}
