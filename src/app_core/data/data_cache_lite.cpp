/*
 * Keeps texts in `Prefs` with the value in Base64 and the id as given, so abc is stored as YWJj;
 * the header's record templates build on these calls.
 */
#include "app_core/data/data_cache_lite.h"

#include "engine/storage/prefs.h"

namespace Tumbletile
{

void DataCacheLite::SaveString(std::string_view id, std::string_view value)
{
    Prefs::SetString(id, Base64::Encode(value));
    Prefs::Save();
}

std::string DataCacheLite::LoadString(std::string_view id)
{
    return Base64::Decode(Prefs::GetString(id));
}

bool DataCacheLite::HasData(std::string_view id)
{
    return Prefs::HasKey(id);
}

void DataCacheLite::RemoveData(std::string_view id)
{
    Prefs::DeleteKey(id);
    Prefs::Save();
}

}
