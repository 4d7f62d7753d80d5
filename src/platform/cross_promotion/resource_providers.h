#pragma once

#include "platform/cross_promotion/game_entry.h"
#include "runtime/exception.h"
#include "runtime/ref.h"

namespace Tumbletile
{

class CrossPromoAssetDatabase;
class IRemoteConfig;
class MainLibConfig;

/// A provider cannot deliver its entries.
class CrossPromoException : public Exception
{
public:
    explicit CrossPromoException(std::string message = {}, std::exception_ptr inner = {})
        : Exception(std::move(message)), _inner(std::move(inner))
    {
    }

    const std::exception_ptr& InnerException() const { return _inner; }

private:
    std::exception_ptr _inner;
};

/// Where the promoted games come from.
class IResourceProvider
{
public:
    virtual ~IResourceProvider() = default;
    virtual GameEntries Entries() const = 0;
};

/// The games of the running platform's shipped database.
class LocalAssetResourceProvider final : public IResourceProvider
{
public:
    explicit LocalAssetResourceProvider(const MainLibConfig& config);

    GameEntries Entries() const override;

private:
    Ref<CrossPromoAssetDatabase> _database;
};

/// The games that remote configuration lists, with icons from the shipped art.
class RemoteConfigResourceProvider final : public IResourceProvider
{
public:
    /// Throws `CrossPromoException` when the list is unreadable or names an icon outside the art folder.
    explicit RemoteConfigResourceProvider(const IRemoteConfig& remoteConfig);

    GameEntries Entries() const override { return _entries; }

private:
    GameEntries _entries;
};

}
