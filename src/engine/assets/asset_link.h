#pragma once

#include "engine/assets/asset_files.h"
#include "engine/assets/json_asset.h"

namespace Tumbletile
{

/// Refers to a data asset by its path, and finds it on first use, so that assets need no loading order. An asset that
/// nobody has added is read from "config/<path>.json", as the class that `ReadAs` declared for it or else as the class
/// that the first reader asks for; one of an abstract class has to be added or declared before anyone follows it.
/// In JSON a link is the path, or null. `T` may be incomplete wherever the link is not followed.
template <class T>
class AssetLink
{
public:
    AssetLink() = default;
    explicit AssetLink(std::string path) : _path(std::move(path)) {}
    AssetLink(Ref<T> asset) : _asset(std::move(asset)) {}

    const std::string& Path() const { return _path; }

    /// Empty for a null link, and when there is neither such an asset nor such a file.
    Ref<T> Get() const { return As<T>(); }

    /// Makes every link to this path read its file as `U`, whichever class its first reader asks for. Call it before
    /// anyone can follow such a link, as `GameConfiguration::DeclareLinkClasses` does: a link typed by a base class
    /// reads only the base's fields.
    template <std::derived_from<T> U>
        requires JsonMapping::Record<U> && std::is_default_constructible_v<U>
    void ReadAs() const
    {
        if (_path.empty())
            return;
        Assets::Detail::DeclareClass(_path, typeid(U), [file = File()]() -> std::shared_ptr<DataAsset> {
            if (!AssetFiles::Exists(file))
                return nullptr;
            auto asset = std::make_shared<U>();
            Assets::LoadInto(file, *asset);
            return asset;
        });
    }

    /// The asset as a subclass of `T`. Unless `ReadAs` declared another, that is the class that its file is read as.
    template <class U>
    Ref<U> As() const
    {
        if (!_asset && !_path.empty())
            _asset = Assets::Find<T>(_path);
        if (!_asset && !_path.empty())
            _asset = Ref<T>(dynamic_cast<T*>(Assets::Detail::CreateDeclared(_path)));
        if constexpr (JsonMapping::Record<U> && std::is_default_constructible_v<U>)
        {
            if (!_asset && !_path.empty() && AssetFiles::Exists(File()))
                _asset = Assets::CreateFromJson<U>(_path, File());
        }
        return _asset.template As<U>();
    }

    /// Throws `AssetException` when the link leads nowhere.
    T* operator->() const
    {
        T* asset = Get().Get();
        if (!asset)
            Assets::Detail::ThrowMissing(typeid(T), _path);
        return asset;
    }

    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return static_cast<bool>(Get()); }

private:
    std::string File() const { return "config/" + _path + ".json"; }

    std::string _path;
    mutable Ref<T> _asset;
};

template <class T>
struct JsonConverter<AssetLink<T>>
{
    static Json Write(const AssetLink<T>& link) { return link.Path().empty() ? Json() : Json(link.Path()); }
    static AssetLink<T> Read(const Json& json)
    {
        return json.IsNull() ? AssetLink<T>() : AssetLink<T>(json.AsString());
    }
};

}
