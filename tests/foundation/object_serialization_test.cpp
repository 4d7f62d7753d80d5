/*
 * Checks a binary object format in both directions: exact bytes for a small record, a round trip
 * for a larger one, and exceptions for data that does not fit. Records describe themselves through
 * Fields, which hands each name and member to a visitor. SampleBoard supplies the data for the
 * round trip and for the damage test.
 */
#include "foundation/serialization/object_serialization.h"

#include <gtest/gtest.h>

namespace Tumbletile
{

// Outside the unnamed namespace, since a record's full name is part of its bytes.
namespace Blob
{

// The names and order given in Fields are part of the bytes that the first test spells out, so a
// renamed, moved or added field changes that expected text.
struct Pin
{
    int x = 0;
    std::string tag;

    void Fields(auto& field)
    {
        field("x", x);
        field("tag", tag);
    }
};

// Brings together a nested record, shared pointers, numbers and a flag.
struct Board
{
    Pin first;
    std::vector<std::shared_ptr<Pin>> pins;
    std::vector<float> depths;
    bool isOpen = false;

    void Fields(auto& field)
    {
        field("first", first);
        field("pins", pins);
        field("depths", depths);
        field("isOpen", isOpen);
    }
};

}

namespace
{

using namespace Blob;
using namespace ObjectSerialization;

Board SampleBoard()
{
    // The same pin stands at both ends with a null between them. Its tag of 300 characters has a
    // length that does not fit in one byte.
    const auto shared = std::make_shared<Pin>(Pin{7, std::string(300, 'p')});
    return {{1, "ñ"}, {shared, nullptr, shared}, {0.5f, -2}, true};
}

// The literal is cut into pieces so that an escape cannot swallow the character after it, and the
// s suffix keeps the zero bytes, at which a plain C string would end.
TEST(ObjectSerialization, WritesThePublishedFormat)
{
    using namespace std::string_literals;
    // clang-format off
    const std::string expected =
        "\0" "\1\0\0\0" "\xFF\xFF\xFF\xFF" "\1\0\0\0" "\0\0\0\0"
        "\14" "\2\0\0\0" "\12Tumbletile"
        "\5" "\1\0\0\0" "\10Blob.Pin" "\2\0\0\0" "\1x" "\3tag" "\0\1" "\10" "\2\0\0\0"
        "\11\0\0\0" "\6" "\3\0\0\0" "\2hi"
        "\13"s;
    // clang-format on
    EXPECT_EQ(SerializeToByteArray(Pin{9, "hi"}), Bytes(expected.begin(), expected.end()));
    EXPECT_FALSE(SerializeToByteArray(std::shared_ptr<Pin>()));
}

TEST(ObjectSerialization, WhatWasSharedComesBackShared)
{
    const auto board = Deserialize<Board>(SerializeToByteArray(SampleBoard()));
    EXPECT_EQ(board.first.tag, "ñ");
    ASSERT_EQ(board.pins.size(), 3u);
    EXPECT_EQ(board.pins[0]->tag.size(), 300u);
    // Compares pointers, not contents: two equal copies would fail here.
    EXPECT_EQ(board.pins[0], board.pins[2]);
    EXPECT_FALSE(board.pins[1]);
    EXPECT_EQ(board.depths, SampleBoard().depths);
    EXPECT_TRUE(board.isOpen);
    EXPECT_FALSE(Deserialize<std::shared_ptr<Pin>>(Bytes()));
}

TEST(ObjectSerialization, ForeignOrDamagedDataThrows)
{
    const Bytes sound = SerializeToByteArray(SampleBoard()).value();
    EXPECT_THROW(Deserialize<Pin>(sound), InvalidCastException);
    EXPECT_THROW(Deserialize<std::vector<Board>>(SerializeToByteArray(std::vector<Pin>(1))), SerializationException);
    // Tries each proper prefix, from one byte to one short of the whole. Size 0 is left out
    // because empty input stands for null, as the test above shows.
    for (std::size_t size = 1; size < sound.size(); ++size)
        EXPECT_THROW(Deserialize<Board>(Bytes(sound.begin(), sound.begin() + size)), SerializationException) << size;

    // Node 1 holds a reference to itself. Reading it as nested vectors must throw instead of
    // descending without end.
    ObjectGraph loop{.nodes = {{1, {.values = {ObjectGraph::Reference{1}}}}}};
    EXPECT_THROW(Deserialize<std::vector<std::vector<int>>>(loop.ToBytes()), SerializationException);
}

}

}
