#pragma once

#include "engine/assets/json_asset.h"
#include "runtime/jobs.h"

#include <memory>
#include <string>

/// Content that is not read at start-up but when it is wanted: a theme of an event, a pack of levels.
namespace Tumbletile::Assets
{

enum class LoadStatus
{
    Succeeded,
    /// No such file, or one that cannot be read as the class asked for.
    Failed,
};

template <class T>
struct OnDemandLoad
{
    LoadStatus status = LoadStatus::Failed;
    /// Empty unless it succeeded.
    std::shared_ptr<const T> asset = {};
    /// Why it failed.
    std::string error = {};

    bool Succeeded() const { return status == LoadStatus::Succeeded; }
};

/// Reads "config/<key>.json" as a `T` on a worker, and ends on the main thread in a later frame. It never throws: the
/// status tells what happened. `T::Fields` runs on the worker, so it may read only its own fields; pictures are made
/// from the names it holds once the load is back.
template <class T>
Task<OnDemandLoad<T>> LoadOnDemand(std::string key)
{
    co_return co_await Jobs::Run([key = std::move(key)]() -> OnDemandLoad<T> {
        try
        {
            auto asset = std::make_shared<T>();
            LoadInto("config/" + key + ".json", *asset);
            return {.status = LoadStatus::Succeeded, .asset = std::move(asset)};
        }
        catch (const std::exception& error)
        {
            return {.status = LoadStatus::Failed, .error = error.what()};
        }
    });
}

}
