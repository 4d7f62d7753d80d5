/*
 * Puts each ad call into the journal as one object: the service, the call name and the arguments
 * in order.
 */
#include "device/ads/ads_journal.h"

#include "device/journal.h"

namespace Tumbletile::Device
{

void JournalAdsCall(std::string_view service, std::string_view call, std::vector<Json> arguments)
{
    Journal::Write("ads",
                   Json::Object({{"service", service}, {"call", call}, {"args", Json::Array(std::move(arguments))}}));
}

}
