#include "foundation/serialization/object_graph.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <utility>

namespace Tumbletile
{
namespace
{

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory");

using Value = ObjectGraph::Value;

enum class RecordType : std::uint8_t
{
    SerializedStreamHeader = 0,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ArraySingleObject = 16,
};

enum class BinaryType : std::uint8_t
{
    Primitive = 0,
    String = 1,
    Object = 2,
};

enum class PrimitiveType : std::uint8_t
{
    None = 0,
    Boolean = 1,
    Double = 6,
    Int32 = 8,
    Int64 = 9,
    Single = 11,
};

constexpr std::string_view LibraryName = "Tumbletile";
/// The header's id, and the major and minor version of the format.
constexpr std::array<std::int32_t, 3> HeaderTail = {-1, 1, 0};

PrimitiveType PrimitiveTypeOf(const Value& value)
{
    using enum PrimitiveType;
    return std::array{None, Boolean, Int32, Int64, Single, Double, None, None}.at(value.index());
}

BinaryType BinaryTypeOf(const Value& value)
{
    if (PrimitiveTypeOf(value) != PrimitiveType::None)
        return BinaryType::Primitive;
    return std::holds_alternative<std::string>(value) ? BinaryType::String : BinaryType::Object;
}

class Writer
{
public:
    explicit Writer(const ObjectGraph& graph) : _libraryId(graph.nodes.rbegin()->first + 1), _lastId(_libraryId)
    {
        Put(RecordType::SerializedStreamHeader, graph.rootId, HeaderTail);
        Put(RecordType::BinaryLibrary, _libraryId);
        PutText(LibraryName);
        for (const auto& [id, node] : graph.nodes)
            node.className.empty() ? PutArray(id, node) : PutClass(id, node);
        Put(RecordType::MessageEnd);
    }

    std::vector<std::uint8_t> bytes;

private:
    template <class... Plain>
    void Put(Plain... values)
    {
        (std::ranges::copy(std::bit_cast<std::array<std::uint8_t, sizeof values>>(values), std::back_inserter(bytes)),
         ...);
    }

    /// After its length, seven bits to a byte.
    void PutText(std::string_view text)
    {
        std::size_t length = text.size();
        for (; length >= 0x80; length >>= 7)
            Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }

    void PutValue(const Value& value)
    {
        const auto put = [this]<class T>(const T& content) {
            if constexpr (std::is_null_pointer_v<T>)
                Put(RecordType::ObjectNull);
            else if constexpr (std::is_same_v<T, ObjectGraph::Reference>)
                Put(RecordType::MemberReference, content.id);
            else if constexpr (std::is_arithmetic_v<T>)
                Put(content);
            else
            {
                Put(RecordType::BinaryObjectString, ++_lastId);
                PutText(content);
            }
        };
        std::visit(put, value);
    }

    void PutClass(std::int32_t id, const ObjectGraph::Node& node)
    {
        Put(RecordType::ClassWithMembersAndTypes, id);
        PutText(node.className);
        Put(static_cast<std::int32_t>(node.values.size()));
        for (const std::string& name : node.memberNames)
            PutText(name);
        for (const Value& value : node.values)
            Put(BinaryTypeOf(value));
        for (const Value& value : node.values)
            if (BinaryTypeOf(value) == BinaryType::Primitive)
                Put(PrimitiveTypeOf(value));
        Put(_libraryId);
        for (const Value& value : node.values)
            PutValue(value);
    }

    void PutArray(std::int32_t id, const ObjectGraph::Node& node)
    {
        Put(RecordType::ArraySingleObject, id, static_cast<std::int32_t>(node.values.size()));
        for (const Value& value : node.values)
        {
            if (BinaryTypeOf(value) == BinaryType::Primitive)
                Put(RecordType::MemberPrimitiveTyped, PrimitiveTypeOf(value));
            PutValue(value);
        }
    }

    std::int32_t _libraryId;
    std::int32_t _lastId;
};

class Reader
{
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : _rest(bytes) {}

    ObjectGraph ReadGraph()
    {
        ObjectGraph graph;
        Expect(Take<RecordType>() == RecordType::SerializedStreamHeader);
        graph.rootId = Take<std::int32_t>();
        Expect(Take<std::array<std::int32_t, 3>>() == HeaderTail);
        for (auto type = Take<RecordType>(); type != RecordType::MessageEnd; type = Take<RecordType>())
        {
            const auto id = Take<std::int32_t>();
            if (type == RecordType::BinaryLibrary)
                TakeText();
            else if (type == RecordType::ArraySingleObject)
                Expect(graph.nodes.emplace(id, TakeArray()).second);
            else
                Expect(type == RecordType::ClassWithMembersAndTypes && graph.nodes.emplace(id, TakeClass()).second);
        }
        return graph;
    }

private:
    static void Expect(bool isWellFormed)
    {
        if (!isWellFormed)
            throw SerializationException("The data is not a well-formed object graph.");
    }

    std::span<const std::uint8_t> TakeBytes(std::size_t count)
    {
        Expect(count <= _rest.size());
        return std::exchange(_rest, _rest.subspan(count)).first(count);
    }

    template <class Plain>
    Plain Take()
    {
        std::array<std::uint8_t, sizeof(Plain)> raw;
        std::ranges::copy(TakeBytes(raw.size()), raw.begin());
        return std::bit_cast<Plain>(raw);
    }

    /// Each item takes at least a byte, so a larger count is damage and must not be allocated.
    std::size_t TakeCount()
    {
        const auto count = Take<std::uint32_t>();
        Expect(count <= _rest.size());
        return count;
    }

    std::string TakeText()
    {
        std::size_t length = 0;
        for (int shift = 0, byte = 0x80; byte & 0x80; shift += 7)
        {
            Expect(shift < 32);
            byte = Take<std::uint8_t>();
            length |= static_cast<std::size_t>(byte & 0x7F) << shift;
        }
        const auto text = TakeBytes(length);
        return {text.begin(), text.end()};
    }

    Value TakePrimitive(PrimitiveType type)
    {
        switch (type)
        {
        case PrimitiveType::Boolean:
            return Take<std::uint8_t>() != 0;
        case PrimitiveType::Int32:
            return Take<std::int32_t>();
        case PrimitiveType::Int64:
            return Take<std::int64_t>();
        case PrimitiveType::Single:
            return Take<float>();
        default:
            Expect(type == PrimitiveType::Double);
            return Take<double>();
        }
    }

    Value TakeTaggedValue()
    {
        switch (const auto type = Take<RecordType>())
        {
        case RecordType::MemberPrimitiveTyped:
            return TakePrimitive(Take<PrimitiveType>());
        case RecordType::MemberReference:
            return ObjectGraph::Reference{Take<std::int32_t>()};
        case RecordType::BinaryObjectString:
            Take<std::int32_t>();
            return TakeText();
        default:
            Expect(type == RecordType::ObjectNull);
            return nullptr;
        }
    }

    ObjectGraph::Node TakeArray()
    {
        ObjectGraph::Node node{.values = std::vector<Value>(TakeCount())};
        for (Value& value : node.values)
            value = TakeTaggedValue();
        return node;
    }

    ObjectGraph::Node TakeClass()
    {
        ObjectGraph::Node node{.className = TakeText()};
        Expect(!node.className.empty());
        node.memberNames.resize(TakeCount());
        for (std::string& name : node.memberNames)
            name = TakeText();

        std::vector<std::optional<PrimitiveType>> primitives;
        for (const std::uint8_t byte : TakeBytes(node.memberNames.size()))
        {
            const auto type = static_cast<BinaryType>(byte);
            Expect(type <= BinaryType::Object);
            primitives.push_back(type == BinaryType::Primitive ? std::optional(Take<PrimitiveType>()) : std::nullopt);
        }
        // The library's id.
        Take<std::int32_t>();
        for (const auto& primitive : primitives)
            node.values.push_back(primitive ? TakePrimitive(*primitive) : TakeTaggedValue());
        return node;
    }

    std::span<const std::uint8_t> _rest;
};

}

std::vector<std::uint8_t> ObjectGraph::ToBytes() const
{
    return Writer(*this).bytes;
}

ObjectGraph ObjectGraph::FromBytes(std::span<const std::uint8_t> bytes)
{
    return Reader(bytes).ReadGraph();
}

}
