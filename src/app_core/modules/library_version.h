#pragma once

#include <string>

namespace Tumbletile::Versioning::Version
{

/// The service library's version; empty, with a log line, when its file is missing.
std::string Get();

}
