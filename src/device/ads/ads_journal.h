#pragma once

#include "runtime/json.h"

#include <string_view>

namespace Tumbletile::Device
{

/// Records in journal/ads.jsonl a call that an ad service has received.
void JournalAdsCall(std::string_view service, std::string_view call, std::vector<Json> arguments = {});

}
