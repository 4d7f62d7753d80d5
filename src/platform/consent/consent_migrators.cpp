/*
 * Turns answers stored under older keys into one optional yes or no. Each migrator deletes what it
 * could read, so a second run finds nothing there, and a missing key gives no value rather than a
 * no.
 */
#include "platform/consent/consent_migrators.h"

#include "foundation/cache/data_cache.h"

namespace Tumbletile::ConsentMigrators
{
namespace
{

struct V2Record
{
    bool consentGiven = false;

    void Fields(JsonFields& field) { field("ConsentGiven", consentGiven); }
};

/// For a key whose presence alone means consent.
std::optional<bool> MigrateFlag(std::string_view key)
{
    if (!DataCache::HasData(key))
        return std::nullopt;
    DataCache::RemoveData(key);
    return true;
}

/// A record that cannot be read stays where it is.
std::optional<bool> MigrateRecord(std::string_view key)
{
    if (!DataCache::HasData(key))
        return std::nullopt;
    try
    {
        // Reading comes before deletion, so an exception here leaves the data in place. A load
        // that yields no record counts as a no.
        const bool isGiven = DataCache::LoadData<V2Record>(key).value_or(V2Record()).consentGiven;
        DataCache::RemoveData(key);
        return isGiven;
    }
    catch (const Exception&)
    {
        return std::nullopt;
    }
}

}

std::optional<bool> MigrateV2Terms()
{
    return MigrateFlag("terms");
}

std::optional<bool> MigrateV2TargetedAds()
{
    // Both records are read before either is judged, so a yes in the first still clears the
    // second. For example, a no here and a yes in the other gives yes.
    const auto ccpa = MigrateRecord("ccpa");
    const auto byDefault = MigrateRecord("DefaultConsentProvider");
    if (!ccpa && !byDefault)
        return MigrateFlag("gdpr");
    return ccpa.value_or(false) || byDefault.value_or(false);
}

}
