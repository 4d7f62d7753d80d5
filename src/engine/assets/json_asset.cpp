#include "engine/assets/json_asset.h"

#include "engine/assets/asset_files.h"
#include "engine/assets/read_ahead.h"
#include "runtime/jobs.h"

#include <future>
#include <map>

namespace Tumbletile::Assets
{
namespace
{

/// The files that workers read and parse ahead, until they are loaded. Main thread only.
std::map<std::string, std::future<Json>, std::less<>>& ReadingAhead()
{
    static auto& files = *new std::map<std::string, std::future<Json>, std::less<>>;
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
    const auto ahead = ReadingAhead().find(file);
    if (ahead == ReadingAhead().end())
        return ParsedNow(file);
    std::future<Json> parsed = std::move(ahead->second);
    ReadingAhead().erase(ahead);
    try
    {
        return parsed.get();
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
        return ParsedNow(file);
    }
}

}

void ReadAhead(std::string_view file)
{
    if (ReadingAhead().contains(file))
        return;
    auto task = std::make_shared<std::packaged_task<Json()>>(
        [file = std::string(file)] { return Json::Parse(AssetFiles::ReadText(file)); });
    ReadingAhead().emplace(file, task->get_future());
    Jobs::Enqueue([task] { (*task)(); });
}

void WithJson(std::string_view file, const std::function<void(const Json&)>& read)
{
    const Json json = Parsed(file);
    try
    {
        read(json);
    }
    catch (const Exception& error)
    {
        throw Named(file, error);
    }
}

}
