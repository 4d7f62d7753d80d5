#pragma once

#include "foundation/serialization/object_graph.h"
#include "runtime/type_name.h"

#include <algorithm>
#include <any>
#include <memory>
#include <optional>

/// Records as bytes, for tools that keep them in a database. A record takes part by listing its fields for any
/// visitor, which serves JSON too:
///
///     void Fields(auto& field) { field("level", level); }
///
/// A field is a boolean, a 32- or 64-bit number, a string, an enumeration, such a record, a vector of these, or a
/// `std::shared_ptr` to a record. What several pointers share comes back shared.
namespace Tumbletile::ObjectSerialization
{

using Bytes = std::vector<std::uint8_t>;

namespace Detail
{

template <class T>
concept Plain = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

template <class T>
concept Shared = requires { typename T::weak_type; };

/// Empty for a vector.
template <class T>
std::string ClassNameOf()
{
    return std::ranges::range<T> ? "" : FullTypeName(typeid(T));
}

class GraphBuilder
{
public:
    ObjectGraph graph;

    template <class T>
    ObjectGraph::Value Add(const T& value)
    {
        if constexpr (std::is_enum_v<T>)
            return static_cast<std::int32_t>(value);
        else if constexpr (Plain<T>)
            return ObjectGraph::Value(std::in_place_type<T>, value);
        else if constexpr (Shared<T>)
            return value ? Add(*value) : nullptr;
        else
            return AddNode(value);
    }

private:
    template <class T>
    ObjectGraph::Reference AddNode(const T& value)
    {
        // A record shares its address with its first field, so the class is part of its identity.
        const auto [known, isNew] = _ids.try_emplace({&value, ClassNameOf<T>()}, static_cast<int>(_ids.size()) + 1);
        if (!isNew)
            return {known->second};

        ObjectGraph::Node& node = graph.nodes[known->second];
        node.className = ClassNameOf<T>();
        if constexpr (std::ranges::range<T>)
        {
            for (const typename T::value_type& item : value)
                node.values.push_back(Add(item));
        }
        else
        {
            auto addField = [&](std::string_view name, const auto& field) {
                node.memberNames.emplace_back(name);
                node.values.push_back(Add(field));
            };
            const_cast<T&>(value).Fields(addField);
        }
        return {known->second};
    }

    std::map<std::pair<const void*, std::string>, std::int32_t> _ids;
};

/// Builds only the types that the caller's own record names, whatever the data says.
class GraphReader
{
public:
    static constexpr int MaxDepth = 256;

    explicit GraphReader(ObjectGraph graph) : _graph(std::move(graph)) {}

    template <class T>
    T ReadRoot()
    {
        const auto root = _graph.nodes.find(_graph.rootId);
        if (root != _graph.nodes.end() && root->second.className != RootClassName<T>())
            throw InvalidCastException("The data holds no " + FullTypeName(typeid(T)) + ".");
        T result{};
        Read(ObjectGraph::Reference{_graph.rootId}, result, 0);
        return result;
    }

private:
    template <class T>
    static std::string RootClassName()
    {
        if constexpr (Shared<T>)
            return ClassNameOf<typename T::element_type>();
        else
            return ClassNameOf<T>();
    }

    template <class T>
    static T Expect(const T* value)
    {
        if (!value)
            throw SerializationException("The data does not fit the record.");
        return *value;
    }

    template <class T>
    void Read(const ObjectGraph::Value& value, T& target, int depth)
    {
        if constexpr (std::is_enum_v<T>)
            target = static_cast<T>(Expect(std::get_if<std::int32_t>(&value)));
        else if constexpr (Plain<T>)
            target = Expect(std::get_if<T>(&value));
        else if constexpr (Shared<T>)
            ReadShared(value, target, depth);
        else
            ReadNode(Expect(std::get_if<ObjectGraph::Reference>(&value)).id, target, depth);
    }

    template <class T>
    void ReadShared(const ObjectGraph::Value& value, std::shared_ptr<T>& target, int depth)
    {
        target = nullptr;
        if (std::holds_alternative<std::nullptr_t>(value))
            return;
        const std::int32_t id = Expect(std::get_if<ObjectGraph::Reference>(&value)).id;
        const auto [shared, isNew] = _shared.try_emplace(id, std::make_shared<T>());
        target = Expect(std::any_cast<std::shared_ptr<T>>(&shared->second));
        if (isNew)
            ReadNode(id, *target, depth);
    }

    template <class T>
    void ReadNode(std::int32_t id, T& target, int depth)
    {
        // Each node is taken out as it is read, so that damaged references can neither loop nor multiply it.
        const auto taken = _graph.nodes.extract(id);
        if (!taken || taken.mapped().className != ClassNameOf<T>() || depth > MaxDepth)
            throw SerializationException("The data holds no " + FullTypeName(typeid(T)) + " where one belongs.");

        const ObjectGraph::Node& node = taken.mapped();
        if constexpr (std::ranges::range<T>)
        {
            target.clear();
            for (const auto& value : node.values)
            {
                typename T::value_type item{};
                Read(value, item, depth + 1);
                target.push_back(std::move(item));
            }
        }
        else
        {
            auto readField = [&](std::string_view name, auto& field) {
                const auto member = std::ranges::find(node.memberNames, name);
                if (member != node.memberNames.end())
                    Read(node.values[member - node.memberNames.begin()], field, depth + 1);
            };
            target.Fields(readField);
        }
    }

    ObjectGraph _graph;
    std::map<std::int32_t, std::any> _shared;
};

}

/// Takes a record, a vector or a pointer. A null pointer gives nothing.
template <class T>
    requires(std::is_class_v<T> && !Detail::Plain<T>)
std::optional<Bytes> SerializeToByteArray(const T& object)
{
    Detail::GraphBuilder builder;
    builder.Add(object);
    return builder.graph.nodes.empty() ? std::nullopt : std::optional(builder.graph.ToBytes());
}

/// No bytes give the default value. Throws `InvalidCastException` for a root of another type, and
/// `SerializationException` for any other misfit.
template <class T>
T Deserialize(const std::optional<Bytes>& bytes)
{
    return !bytes || bytes->empty() ? T() : Detail::GraphReader(ObjectGraph::FromBytes(*bytes)).ReadRoot<T>();
}

}
