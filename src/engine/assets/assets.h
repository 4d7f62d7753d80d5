#pragma once

#include "engine/assets/data_asset.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The game's data assets, each under a path of folders and a name ("GameConfiguration/Timer"). Any thread may look
/// them up and add them; an asset itself is the main thread's unless it says otherwise.
namespace Tumbletile::Assets
{

namespace Detail
{
void Add(std::string path, std::shared_ptr<DataAsset> asset);
std::vector<DataAsset*> At(std::string_view pathOrName);
std::vector<DataAsset*> In(std::string_view folder);
[[noreturn]] void ThrowMissing(const std::type_info& type, std::string_view pathOrName);

/// `read` gives the asset at `path` when it is first wanted, or null if there is none to read.
using Reader = std::function<std::shared_ptr<DataAsset>()>;
void DeclareClass(const std::string& path, const std::type_info& type, Reader read);
/// Reads and keeps the asset that was declared for `path`. Null if none was declared, or it has nothing to read.
DataAsset* CreateDeclared(const std::string& path);

template <class T>
std::vector<Ref<T>> OfType(const std::vector<DataAsset*>& assets)
{
    std::vector<Ref<T>> matches;
    for (DataAsset* asset : assets)
    {
        if (T* match = dynamic_cast<T*>(asset))
            matches.emplace_back(match);
    }
    return matches;
}
}

/// Keeps an asset and names it after the path's last part. Throws if one of its type has that path already.
template <class T>
Ref<T> Add(std::string path, std::shared_ptr<T> asset)
{
    Detail::Add(std::move(path), asset);
    return asset;
}

template <class T, class... Args>
Ref<T> Create(std::string path, Args&&... args)
{
    return Add(std::move(path), std::make_shared<T>(std::forward<Args>(args)...));
}

/// The assets of a class or interface in a folder and its sub-folders, or everywhere, in the order they were added.
template <class T>
std::vector<Ref<T>> FindAll(std::string_view folder = "")
{
    return Detail::OfType<T>(Detail::In(folder));
}

/// The first asset of a class or interface with this path or name, or with any if none is given. Empty if absent.
template <class T>
Ref<T> Find(std::string_view pathOrName = "")
{
    const auto matches = Detail::OfType<T>(pathOrName.empty() ? Detail::In("") : Detail::At(pathOrName));
    return matches.empty() ? Ref<T>() : matches.front();
}

/// Like `Find`, but throws `AssetException` if there is none.
template <class T>
Ref<T> Get(std::string_view pathOrName = "")
{
    Ref<T> asset = Find<T>(pathOrName);
    if (!asset)
        Detail::ThrowMissing(typeid(T), pathOrName);
    return asset;
}

}
