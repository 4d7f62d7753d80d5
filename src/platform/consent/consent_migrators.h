#pragma once

#include <optional>

/// Take over the answers that the previous version stored, and delete what they read. Nothing means no old data.
namespace Tumbletile::ConsentMigrators
{

std::optional<bool> MigrateV2Terms();
std::optional<bool> MigrateV2TargetedAds();

}
