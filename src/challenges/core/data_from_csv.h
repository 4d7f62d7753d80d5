#pragma once

#include "engine/assets/data_asset.h"
#include "runtime/json_fields.h"

#include <vector>

namespace Tumbletile
{

/// A table of texts. The first row of config/player_names.json names the simulated players.
class DataFromCSV : public DataAsset
{
public:
    struct Columns
    {
        std::vector<std::string> columns;

        void Fields(JsonFields& field) { field.Required("columns", columns); }
    };

    std::vector<Columns> dataList;

    void Fields(JsonFields& field) { field.Required("dataList", dataList); }
};

}
