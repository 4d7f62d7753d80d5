#pragma once

namespace Tumbletile::DataCacheIntMigrator
{

/// Start-up hook: once for each installation, stores as integers three values that earlier versions stored as text.
void MigrateData();

}
