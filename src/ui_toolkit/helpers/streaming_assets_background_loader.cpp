/*
 * Reads a picture's bytes, decodes them into a sprite named after its path, and turns a standard
 * exception on the way into a logged one and a result of false.
 */
#include "ui_toolkit/helpers/streaming_assets_background_loader.h"

#include "engine/assets/asset_files.h"
#include "engine/render/sprite.h"
#include "foundation/logging/debug.h"

namespace Tumbletile
{

bool StreamingAssetsBackgroundLoader::GetTextureFromPath(std::string_view path, Sprite& texture)
{
    // Cleared first, so that a picture the caller already held does not survive a failed load.
    texture = {};
    try
    {
        texture = Sprite::FromEncoded(AssetFiles::ReadBytes(path)).WithName(std::string(path));
    }
    catch (const std::exception&)
    {
        Debug::LogHandledException(
            HandledException(std::current_exception(), "Could not load the picture " + std::string(path)));
        return false;
    }
    // Decoding can also end in an empty sprite without throwing, which is logged apart and with no
    // inner exception.
    if (texture)
        return true;
    Debug::LogHandledException(HandledException(nullptr, "The file " + std::string(path) + " is not a picture"));
    return false;
}

}
