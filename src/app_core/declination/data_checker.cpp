/*
 * Holds a constant table that marks configuration fields with database ids and with whether they
 * go into the build log. Small helpers build the rows at compile time, and Marks hands out a view
 * of the whole table.
 */
#include "app_core/declination/data_checker.h"

#include <array>

namespace Tumbletile::DataChecker
{

namespace
{

constexpr BuildLogJsonAttribute Logged;

// For a field with one fixed place in the database, so both the provider id and the config key id
// are given.
constexpr FieldMarks Entry(std::string_view record, std::string_view field, int providerId, int configKeyId,
                           bool logged)
{
    FieldMarks marks = {
        .record = record, .field = field, .databaseEntry = DatabaseEntryAttribute{providerId, configKeyId}};
    // Otherwise the mark stays unset, as for AppsFlyerTracker.
    if (logged)
        marks.buildLogJson = Logged;
    return marks;
}

// Gives the key id without a provider, because the same record is used in several places:
// AdUnitIdsSet serves Admob, Max and the Amazon part of each.
constexpr FieldMarks ConfigKey(std::string_view record, std::string_view field, int configKeyId)
{
    return {.record = record, .field = field, .databaseConfigKey = DatabaseConfigKeyAttribute{configKeyId}};
}

// Gives the provider ids that the rows above lack, one for the mediation itself and one for its
// Amazon part: 2 and 3 for Admob, 4 and 5 for Max.
constexpr FieldMarks Mediation(std::string_view field, int providerId, int amazonProviderId)
{
    return {.record = "AdsData", .field = field, .mediation = MediationAttribute{providerId, amazonProviderId}};
}

constexpr std::string_view Declination = "AppDeclination";
constexpr std::string_view Units = "AdUnitIdsSet";

// Rows name records and JSON keys as plain strings, which the compiler can't check, so a key
// renamed in a Fields method must be renamed here too. AppleId is listed under AppDeclinationIOS
// because that class declares it.
constexpr auto TheMarks = std::to_array<FieldMarks>({
    Entry(Declination, "AppName", 1, 1, true),
    Entry(Declination, "BundleId", 1, 7, true),
    Entry(Declination, "UserAgreementLink", 1, 13, true),
    Entry(Declination, "PrivacyAndPolicyLink", 1, 14, true),
    Entry(Declination, "AppsFlyerTracker", 1, 9, false),
    Entry(Declination, "FacebookAppId", 11, 10, true),
    Entry(Declination, "FacebookDispayName", 11, 11, true),
    Entry(Declination, "FacebookClientToken", 11, 12, true),
    Entry(Declination, "ShareUrl", 1, 19, true),
    {.record = Declination, .field = "Ads", .buildLogJson = Logged},
    Entry(Declination, "SkarvetProdApiKey", 12, 20, false),
    Entry(Declination, "SkarvetProdHMacKey", 12, 21, false),
    Entry(Declination, "SkarvetStagingApiKey", 12, 22, false),
    Entry(Declination, "SkarvetStagingHMacKey", 12, 23, false),
    Entry("AppDeclinationIOS", "AppleId", 1, 15, true),
    Mediation("Admob", 2, 3),
    Mediation("Max", 4, 5),
    ConfigKey("MediationData", "MediationKey", 16),
    ConfigKey("AmazonData", "AppId", 16),
    ConfigKey(Units, "Footer", 2),
    ConfigKey(Units, "Mrec", 3),
    ConfigKey(Units, "Interstitial", 4),
    ConfigKey(Units, "FastInterstitial", 17),
    ConfigKey(Units, "Rewarded", 5),
    ConfigKey(Units, "FastRewarded", 6),
});

}

std::span<const FieldMarks> Marks()
{
    // The table has static storage, so the span stays valid for the whole run.
    return TheMarks;
}

}
