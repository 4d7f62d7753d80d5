#pragma once

#include "engine/assets/asset_exception.h"
#include "engine/assets/assets.h"
#include "engine/assets/read_ahead.h"

/// Content in JSON files under assets/. Reading is strict, and every error is an `AssetException` that names the file
/// and the field: "assets/levels/3.json: tiles[2].layer: expected an integer, found a string". A record checks its own
/// values by throwing `JsonException(problem, field)` from `Fields` when it has been read.
namespace Tumbletile::Assets
{

/// Parses a file and hands it to `read`, putting the file's name into whatever either of them throws.
void WithJson(std::string_view file, const std::function<void(const Json&)>& read);

/// Runs `check` on what was read from a file, putting the file's name into what it throws, as `WithJson` does.
void Checking(std::string_view file, const std::function<void()>& check);

/// Fields that the file lacks keep their values.
template <class T>
void LoadInto(std::string_view file, T& record)
{
    WithJson(file, [&](const Json& json) { ReadJson(json, record, JsonMode::Strict); });
}

/// A new record read from a file, or the one that a worker has read ahead (`ReadAhead<T>`).
template <class T>
std::shared_ptr<T> Read(std::string_view file)
{
    if (auto ahead = Detail::TakeAhead(file, typeid(T)))
        return std::static_pointer_cast<T>(std::move(ahead));
    auto record = std::make_shared<T>();
    LoadInto(file, *record);
    return record;
}

/// `Assets::Load<Prices>("config/prices.json")`. `T` may also be a collection of records, or `Json`.
template <class T>
T Load(std::string_view file)
{
    return std::move(*Read<T>(file));
}

/// Reads a data asset from a file and keeps it under `path`.
template <class T>
Ref<T> CreateFromJson(std::string path, std::string_view file)
{
    return Add(std::move(path), Read<T>(file));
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
