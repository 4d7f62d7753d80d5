/*
 * Gives a packed level its JSON form, with the raw bytes of `c` as Base64 because JSON text cannot
 * hold arbitrary bytes.
 */
#include "tile_match/level_data/remote/rc_level.h"

#include "runtime/base64.h"
#include "runtime/json_record.h"

namespace Tumbletile
{

namespace
{

struct Base64Bytes
{
    static Json Write(const std::string& bytes) { return Base64::Encode(bytes); }
    static std::string Read(const Json& json) { return Base64::Decode(FromJson<std::string>(json)); }
};

}

void RcLevel::Fields(JsonFields& field)
{
    field("i", i);
    field("c", c, Base64Bytes{});
}

}
