#pragma once

#include <optional>
#include <span>
#include <string_view>

/// The marks that the maker's build check reads to compare the per-app configuration with the game's entry in its
/// database. Only that check reads them; the game keeps them as data.
namespace Tumbletile::DataChecker
{

/// The value goes into the build's log, in its JSON.
struct BuildLogJsonAttribute
{
};

/// The value is the database's, from this provider under this key.
struct DatabaseEntryAttribute
{
    int providerId;
    int configKeyId;
};

/// The value is the database's under this key, from the provider that the record's mediation names.
struct DatabaseConfigKeyAttribute
{
    int configKeyId;
};

/// The record holds the settings of the mediation, and of its header bidder, that these providers name.
struct MediationAttribute
{
    int mediationProviderId;
    int mediationAmazonProviderId;
};

/// The marks of one field, named as the record's file names it.
struct FieldMarks
{
    std::string_view record;
    std::string_view field;
    std::optional<DatabaseEntryAttribute> databaseEntry = {};
    std::optional<DatabaseConfigKeyAttribute> databaseConfigKey = {};
    std::optional<MediationAttribute> mediation = {};
    std::optional<BuildLogJsonAttribute> buildLogJson = {};
};

/// Every marked field of the per-app configuration and of its ads settings.
std::span<const FieldMarks> Marks();

}
