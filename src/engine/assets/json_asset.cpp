#include "engine/assets/json_asset.h"

#include "engine/assets/asset_files.h"

namespace Tumbletile::Assets
{

void WithJson(std::string_view file, const std::function<void(const Json&)>& read)
{
    const std::string text = AssetFiles::ReadText(file);
    try
    {
        read(Json::Parse(text));
    }
    catch (const Exception& error)
    {
        throw AssetException("assets/" + std::string(file) + ": " + error.Message());
    }
}

}
