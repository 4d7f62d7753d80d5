/*
 * Loads JSON assets, either on the spot or from what a worker prepared. `ReadAhead` queues a job
 * and files its future under the file's name; a later `TakeAhead` for the same type removes that
 * entry and waits for the result. `WithJson` reads the file itself when there is nothing to take.
 */
#include "engine/assets/json_asset.h"

#include "engine/assets/asset_files.h"
#include "engine/assets/read_ahead.h"
#include "runtime/jobs.h"

#include <future>
#include <map>
#include <typeindex>

namespace Tumbletile::Assets
{
namespace
{

/// A file that a worker reads ahead, and what it makes of it: the parsed JSON, or a record read from that.
struct Ahead
{
    // What `made` really points to. `TakeAhead` compares it first, so that its callers can cast
    // the untyped pointer back.
    std::type_index type;
    std::future<std::shared_ptr<void>> made;
};

/// The files that workers read and parse ahead, until they are loaded. Main thread only.
std::map<std::string, Ahead, std::less<>>& ReadingAhead()
{
    static auto& files = *new std::map<std::string, Ahead, std::less<>>;
    return files;
}

AssetException Named(std::string_view file, const Exception& error)
{
    return AssetException("assets/" + std::string(file) + ": " + error.Message());
}

Json ParsedNow(std::string_view file)
{
    const std::string text = AssetFiles::ReadText(file);
    try
    {
        return Json::Parse(text);
    }
    catch (const Exception& error)
    {
        throw Named(file, error);
    }
}

/// Throws `AssetException`, naming the file.
Json Parsed(std::string_view file)
{
    // Moving out of the shared JSON is fine, as its entry has left the map and no other load can
    // take it.
    if (auto ahead = Detail::TakeAhead(file, typeid(Json)))
        return std::move(*std::static_pointer_cast<Json>(ahead));
    return ParsedNow(file);
}

}

namespace Detail
{

void ReadAhead(std::string_view file, std::type_index type, MadeAhead make)
{
    // The first request for a file wins, even if this one asks for another type.
    if (ReadingAhead().contains(file))
        return;
    // A `packaged_task` can only be moved; sharing it lets the job's lambda be copied. The file
    // name is copied in because the view may be gone when the worker runs.
    auto task = std::make_shared<std::packaged_task<std::shared_ptr<void>()>>(
        [file = std::string(file), make = std::move(make)] { return make(Json::Parse(AssetFiles::ReadText(file))); });
    ReadingAhead().emplace(file, Ahead{.type = type, .made = task->get_future()});
    Jobs::Enqueue([task] { (*task)(); });
}

std::shared_ptr<void> TakeAhead(std::string_view file, std::type_index type)
{
    const auto ahead = ReadingAhead().find(file);
    if (ahead == ReadingAhead().end() || ahead->second.type != type)
        return nullptr;
    std::future<std::shared_ptr<void>> made = std::move(ahead->second.made);
    // Erased before the wait, so a failed read leaves nothing behind and the next load starts
    // afresh.
    ReadingAhead().erase(ahead);
    try
    {
        return made.get();
    }
    catch (const AssetException&)
    {
        throw;
    }
    catch (const Exception& error)
    {
        throw Named(file, error);
    }
    catch (const std::future_error&)
    {
        // The workers stopped before they got to it.
        return nullptr;
    }
}

}

void ReadAhead(std::string_view file)
{
    Detail::ReadAhead(file, typeid(Json), [](Json json) { return std::make_shared<Json>(std::move(json)); });
}

void WithJson(std::string_view file, const std::function<void(const Json&)>& read)
{
    // Outside `Checking`, since `Parsed` names the file in its own errors and the name would
    // otherwise appear twice.
    const Json json = Parsed(file);
    Checking(file, [&] { read(json); });
}

void Checking(std::string_view file, const std::function<void()>& check)
{
    try
    {
        check();
    }
    catch (const Exception& error)
    {
        throw Named(file, error);
    }
}

}
