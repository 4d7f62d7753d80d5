#pragma once

#include "runtime/json.h"

#include <cstddef>
#include <string_view>
#include <vector>

/// What would have left the device: journal/NAME.jsonl in the data folder, with one JSON value to a line. Usable from
/// any thread.
namespace Tumbletile::Device::Journal
{

/// A file that would grow longer becomes NAME.jsonl.1, in place of the previous one.
constexpr std::size_t MaxBytes = 4 << 20;

/// Never fails its caller: an entry that cannot be written is lost, and the first such loss is logged.
void Write(std::string_view name, const Json& entry);

/// The entries that are still kept, oldest first.
std::vector<Json> Read(std::string_view name);

}
