#pragma once

#include "runtime/json_record.h"

#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>

namespace Tumbletile::Assets
{

namespace Detail
{
/// What a worker makes of a file once it has parsed it.
using MadeAhead = std::function<std::shared_ptr<void>(Json)>;
void ReadAhead(std::string_view file, std::type_index type, MadeAhead make);
/// What a worker made of the file as a `type`, waiting for it if it has not yet ended; null if none was started, or
/// the workers stopped before they got to it. Throws what the worker threw, naming the file.
std::shared_ptr<void> TakeAhead(std::string_view file, std::type_index type);
}

/// Starts reading and parsing a large JSON file on a worker, for one that will soon be loaded: the next `WithJson`
/// of it takes what the worker made, and waits for it only if it has not yet ended.
void ReadAhead(std::string_view file);

/// The same, and the worker reads the file into a `T` too, which the next `Load<T>` or `CreateFromJson<T>` of the
/// file takes. For a record whose reading looks up nothing that is the main thread's, such as an asset.
template <class T>
void ReadAhead(std::string_view file)
{
    Detail::ReadAhead(file, typeid(T), [](Json json) -> std::shared_ptr<void> {
        auto record = std::make_shared<T>();
        ReadJson(json, *record, JsonMode::Strict);
        return record;
    });
}

}
