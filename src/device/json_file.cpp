/*
 * Reads a file as a JSON object, and turns a failure into a message beside an empty object.
 */
#include "device/json_file.h"

#include "engine/storage/data_folder.h"

namespace Tumbletile::Device
{

JsonFile ReadJsonFile(std::string_view name)
{
    try
    {
        // An absent file parses as an empty object, so it reports no problem.
        Json json = Json::Parse(DataFolder::Read(name).value_or("{}"));
        if (!json.IsObject())
            throw JsonException("expected an object of keys and values");
        return {.object = std::move(json)};
    }
    catch (const Exception& error)
    {
        return {.problem = std::string(name) + " is ignored: " + error.Message()};
    }
}

}
