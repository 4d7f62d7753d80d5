/*
 * Builds polymorphic records from JSON: the member "type" selects the class, and the new record
 * then reads its fields from the same JSON object. `Read` handles a single member and `List` an
 * array. Both wrap the pointer in a temporary `TypedEntry`, whose `Fields` does the work, and then
 * take the pointer out again.
 */
#pragma once

#include "runtime/json_record.h"
#include "runtime/type_name.h"

namespace Tumbletile
{

/// A record in content that may be of a subclass, which its member "type" then names. It is only read.
template <class Base, class... Subclasses>
struct TypedEntry
{
    static void Read(JsonFields& field, std::string_view name, std::shared_ptr<Base>& record)
    {
        TypedEntry entry{record};
        field(name, entry);
        record = entry.record;
    }

    static void List(JsonFields& field, std::string_view name, std::vector<std::shared_ptr<Base>>& records)
    {
        std::vector<TypedEntry> entries;
        field(name, entries);
        // Appends, so records that the vector already holds stay in front.
        for (const TypedEntry& entry : entries)
            records.push_back(entry.record);
    }

    void Fields(JsonFields& field)
    {
        // The base class's name is the default, so an entry without "type" becomes a plain `Base`.
        std::string type = TypeName<Base>();
        field("type", type);
        // The fold stops at the first matching name, so one object at most is made. `Base` is
        // tried too and must therefore be constructible without arguments.
        if (!(TryCreate<Base>(type) || ... || TryCreate<Subclasses>(type)))
            throw JsonException("there is no such kind of " + TypeName<Base>(), "type");
        record->Fields(field);
    }

    template <class T>
    bool TryCreate(const std::string& type)
    {
        if (type != TypeName<T>())
            return false;
        record = std::make_shared<T>();
        return true;
    }

    std::shared_ptr<Base> record;
};

}
