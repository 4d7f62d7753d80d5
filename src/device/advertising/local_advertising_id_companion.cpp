/*
 * Answers both advertising questions as JSON text, from settings and a stored record. The
 * identifier is taken from the setting if there is one, then from the record; failing both, a new
 * one is generated and stored for later calls.
 */
#include "device/advertising/advertising_id_companion.h"
#include "device/settings.h"
#include "engine/storage/prefs.h"
#include "runtime/guid.h"
#include "runtime/json.h"

namespace Tumbletile::Device
{

namespace
{

/// The phone's own identifier, made once like a real one, unless device.json names another or none.
std::string AdvertisingId()
{
    // The optional tells a configured empty text, which is returned as it is, from a callback that
    // never ran.
    std::optional<std::string> configured;
    Settings::With("advertising_id", [&](const Json& value) { configured = value.AsString(); });
    if (configured)
        return *configured;
    constexpr std::string_view RecordName = "advertising_id";
    if (auto stored = Prefs::GetRecord(RecordName))
        return *stored;
    const std::string identifier = Guid::NewGuid().ToString();
    Prefs::SetRecord(RecordName, identifier);
    return identifier;
}

std::string Answer(std::string_view member, std::string value)
{
    Json answer = Json::Object();
    answer.Set(member, std::move(value));
    // The member stays empty because neither answer here reports the "exception" state.
    answer.Set("exception", "");
    return answer.ToString();
}

class LocalAdvertisingIdCompanion final : public AdvertisingIdCompanion
{
public:
    std::string IsAdTrackingEnabled() override
    {
        return Answer("adTrackingState", Settings::Get("ad_tracking", true) ? "enabled" : "disabled");
    }

    std::string GetAdvertisingId() override { return Answer("advertisingId", AdvertisingId()); }
};

}

std::unique_ptr<AdvertisingIdCompanion> AdvertisingIdCompanion::MakeLocal()
{
    return std::make_unique<LocalAdvertisingIdCompanion>();
}

}
