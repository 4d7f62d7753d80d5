/*
 * Keeps counts of wanted and shown ads per type, plus the cumulative revenue, in memory and in the
 * data cache. Construction first moves a legacy JSON file, if there is one, into the cache, then
 * loads the counts and fills in missing types with zero. After that, hub events or direct calls
 * change the members, and each change is saved in the same call. The getters and ratios read only
 * the members.
 */
#include "ads/stats/ads_stats.h"

#include "app_core/events/event_manager.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "foundation/cache/damaged_record.h"
#include "foundation/cache/data_cache.h"
#include "runtime/rounding.h"

namespace Tumbletile
{

namespace
{

/// A map as earlier versions wrote it.
struct SerialDic
{
    std::vector<ZQAdType> keys;
    std::vector<int> values;

    void Fields(JsonFields& field)
    {
        field("keys", keys);
        field("values", values);
    }
};

// Pairs the two lists by index: keys [A, B] with values [3, 5] give A=3 and B=5. Lists of unequal
// length or an undefined key throw, so a half-read file never yields counts.
AdsStats::Counts ParseLegacyCounts(const std::string& text)
{
    const auto legacy = FromJsonText<SerialDic>(text);
    if (legacy.keys.size() != legacy.values.size())
    {
        throw InvalidDataException(Format("There are {0} keys and {1} values after deserialization. Make sure that "
                                          "both key and value types are serializable.",
                                          legacy.keys.size(), legacy.values.size()));
    }

    AdsStats::Counts counts;
    for (std::size_t index = 0; index < legacy.keys.size(); ++index)
    {
        if (!IsDefined(legacy.keys[index]))
            throw InvalidDataException(
                Format("Error migrating old ZQAdType to new one, for value: {0}", legacy.keys[index]));
        counts.Add(legacy.keys[index], legacy.values[index]);
    }
    return counts;
}

// Moves one old file into the cache under the key. A file without text gives no counts, so nothing
// is saved and the file is just deleted.
void MigrateLegacyFile(std::string_view path, std::string_view key)
{
    // The parser's InvalidDataException is raised inside this wrapper, which is why the result is
    // tested as an optional below.
    const auto counts = OrEmptyIfDamaged(path, [&]() -> std::optional<AdsStats::Counts> {
        const std::string text = DataFolder::Read(path).value_or("");
        return text.empty() ? std::nullopt : std::optional(ParseLegacyCounts(text));
    });
    if (counts)
    {
        DataCache::SaveData(key, *counts);
        // The file is the only copy until the store has been written.
        if (!Prefs::Commit())
            return;
    }
    DataFolder::Delete(path);
}

// The migration has to come before the load, because it writes the very key that is then read.
AdsStats::Counts LoadCounts(std::string_view legacyPath, std::string_view key)
{
    if (DataFolder::Exists(legacyPath))
        MigrateLegacyFile(legacyPath, key);

    auto counts = LoadUnlessDamaged<AdsStats::Counts>(key).value_or(AdsStats::Counts());
    // The counters below use at(), which needs an entry to exist. TryAdd leaves loaded counts
    // alone and only fills the gaps, as on a first start.
    for (const ZQAdType counted : {ZQAdType::Interstitial, ZQAdType::MediumRect, ZQAdType::RewardedVideo})
        counts.TryAdd(counted, 0);
    return counts;
}

int Sum(const AdsStats::Counts& counts)
{
    int sum = 0;
    // Saturated, so that huge stored counts stop at the limit of int instead of overflowing.
    for (const auto& [adType, count] : counts)
        sum = AddSaturated(sum, count);
    return sum;
}

// 3 shown of 4 wanted give 0.75. The result is not capped: 5 shown of 4 give 1.25. A zero on
// either side gives 0, which also avoids dividing by zero.
float Ratio(int shown, int desired)
{
    return shown > 0 && desired > 0 ? static_cast<float>(shown) / static_cast<float>(desired) : 0;
}

}

AdsStats::AdsStats(bool shouldRegisterEvents)
    : _desiredImpressionsByAdType(LoadCounts(DesiredImpressionsPath, DesiredImpressionsPrefs)),
      _impressionsByAdType(LoadCounts(ImpressionsPath, ImpressionsPrefs)),
      _cumulativeLtv(DataCache::GetLong(CumulativeLtvKey))
{
    // Without the flag the stored counts are still loaded, and only direct calls change them.
    if (!shouldRegisterEvents)
        return;

    EventManager& hub = EventManager::Instance();
    hub.OnDesiredImpressionInterstitial.Add(this,
                                            [this] { RegisterDesiredImpressionOfAdType(ZQAdType::Interstitial); });
    hub.OnDesiredImpressionRewardedVideo.Add(this,
                                             [this] { RegisterDesiredImpressionOfAdType(ZQAdType::RewardedVideo); });
    hub.OnImpressionInterstitial.Add(this, [this] { RegisterImpressionOfAdType(ZQAdType::Interstitial); });
    hub.OnImpressionRewardedVideo.Add(this, [this] { RegisterImpressionOfAdType(ZQAdType::RewardedVideo); });
    hub.OnAdPaidEvent.Add(this, &AdsStats::OnAdPaidEvent);
}

void AdsStats::RegisterDesiredImpressionOfAdType(ZQAdType adType)
{
    ++_desiredImpressionsByAdType.at(adType);
    DataCache::SaveData(DesiredImpressionsPrefs, _desiredImpressionsByAdType);
}

void AdsStats::RegisterImpressionOfAdType(ZQAdType adType)
{
    ++_impressionsByAdType.at(adType);
    DataCache::SaveData(ImpressionsPrefs, _impressionsByAdType);
}

// Clears both counts together, since resetting only one would distort the ratio. The cumulative
// revenue stays.
void AdsStats::ResetShowRatioOfAdType(ZQAdType adType)
{
    _desiredImpressionsByAdType.at(adType) = 0;
    _impressionsByAdType.at(adType) = 0;
    DataCache::SaveData(DesiredImpressionsPrefs, _desiredImpressionsByAdType);
    DataCache::SaveData(ImpressionsPrefs, _impressionsByAdType);
}

int AdsStats::GetTotalDesiredImpressionsOfAdType(ZQAdType adType) const
{
    return _desiredImpressionsByAdType.at(adType);
}

int AdsStats::GetTotalImpressionsOfAdType(ZQAdType adType) const
{
    return _impressionsByAdType.at(adType);
}

int AdsStats::GetDesiredImpressionOfAllAds() const
{
    return Sum(_desiredImpressionsByAdType);
}

int AdsStats::GetImpressionsOfAllAds() const
{
    return Sum(_impressionsByAdType);
}

float AdsStats::GetSuccessShowRatioOfAdType(ZQAdType adType) const
{
    return Ratio(GetTotalImpressionsOfAdType(adType), GetTotalDesiredImpressionsOfAdType(adType));
}

// Divides the sums instead of averaging the ratios: 1 of 1 interstitials and 1 of 3 rewarded
// videos give 2 / 4 = 0.5.
float AdsStats::GetSuccessShowRatioOfAllAds() const
{
    return Ratio(GetImpressionsOfAllAds(), GetDesiredImpressionOfAllAds());
}

void AdsStats::SetCumulativeLtv(std::int64_t micros)
{
    _cumulativeLtv = micros;
    DataCache::SaveLong(CumulativeLtvKey, micros);
}

// Adds the micros whatever the ad type or currency, with no conversion between currencies.
void AdsStats::OnAdPaidEvent(ZQAdType, std::int64_t valueMicros, const std::string&, const std::string&)
{
    SetCumulativeLtv(AddSaturated(_cumulativeLtv, valueMicros));
}

}
