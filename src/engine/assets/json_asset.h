#pragma once

#include "engine/assets/asset_exception.h"
#include "engine/assets/assets.h"
#include "runtime/json_record.h"

/// Content in JSON files under assets/. Reading is strict, and every error is an `AssetException` that names the file
/// and the field: "assets/levels/3.json: tiles[2].layer: expected an integer, found a string". A record checks its own
/// values by throwing `JsonException(problem, field)` from `Fields` when it has been read.
namespace Tumbletile::Assets
{

/// Parses a file and hands it to `read`, putting the file's name into whatever either of them throws.
void WithJson(std::string_view file, const std::function<void(const Json&)>& read);

/// Fields that the file lacks keep their values.
template <class T>
void LoadInto(std::string_view file, T& record)
{
    WithJson(file, [&](const Json& json) { ReadJson(json, record, JsonMode::Strict); });
}

/// `Assets::Load<Prices>("config/prices.json")`. `T` may also be a collection of records, or `Json`.
template <class T>
T Load(std::string_view file)
{
    T record = T();
    LoadInto(file, record);
    return record;
}

/// Reads a data asset from a file and keeps it under `path`.
template <class T>
Ref<T> CreateFromJson(std::string path, std::string_view file)
{
    auto asset = std::make_shared<T>();
    LoadInto(file, *asset);
    return Add(std::move(path), std::move(asset));
}

}

namespace Tumbletile
{

/// A field that refers to a data asset holds the asset's name, or null. That asset must have been added before.
template <std::derived_from<DataAsset> T>
struct JsonConverter<Ref<T>>
{
    static Json Write(const Ref<T>& asset) { return asset ? Json(asset->Name()) : Json(); }

    static Ref<T> Read(const Json& json)
    {
        if (json.IsNull())
            return {};
        const Ref<T> asset = json.AsString().empty() ? Ref<T>() : Assets::Find<T>(json.AsString());
        if (!asset)
            throw JsonException("there is no asset named " + json.ToString());
        return asset;
    }
};

}
