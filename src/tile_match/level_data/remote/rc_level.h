#pragma once

#include <string>

namespace Tumbletile
{

class JsonFields;

/// One level of the remote progression, still packed.
struct RcLevel
{
    /// The number of the level that it replaces, counted from 1.
    int i = 0;
    /// The level's binary record, wrapped by `GZipCompression::Compress`.
    std::string c = {};

    void Fields(JsonFields& field);
};

}
