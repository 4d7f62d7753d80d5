#pragma once

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace Tumbletile
{

/// The rows of a test that takes every pair of rows of two tables, each row with a `name`: the parameter is the pair
/// of indices, and a row is named by its two rows' names. `First` and `Second` give the tables.
template <auto First, auto Second>
struct TablePairs
{
    static auto Rows()
    {
        return testing::Combine(testing::Range(0, static_cast<int>(First().size())),
                                testing::Range(0, static_cast<int>(Second().size())));
    }

    static std::string Name(const testing::TestParamInfo<std::tuple<int, int>>& info)
    {
        return First().at(std::get<0>(info.param)).name + "_" + Second().at(std::get<1>(info.param)).name;
    }
};

}
