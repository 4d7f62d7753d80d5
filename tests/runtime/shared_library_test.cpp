#include "runtime/exception.h"
#include "runtime/shared_library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace Tumbletile
{
namespace
{

using testing::HasSubstr;

/// What the `IOException` that `load` throws says; empty when it throws none.
std::string FailureOf(const std::function<void()>& load)
{
    try
    {
        load();
    }
    catch (const IOException& error)
    {
        return error.what();
    }
    return "";
}

TEST(SharedLibraryTest, FindsALibrarysFunctionsAndNamesWhatIsMissing)
{
    const SharedLibrary library("libc.so.6");
    decltype(&std::strlen) length = nullptr;
    library.Find(length, "strlen");
    EXPECT_EQ(length("meadow"), 6u);

    EXPECT_THROW(library.Find(length, "no_such_function"), IOException);
    EXPECT_THAT(FailureOf([] { SharedLibrary("libno-such-library.so.1"); }), HasSubstr("libno-such-library.so.1"));
}

struct TextFunctions : LibraryFunctions
{
    using LibraryFunctions::LibraryFunctions;

    Function<decltype(std::strlen)> length{this, "strlen"};
};

struct MissingFunctions : LibraryFunctions
{
    using LibraryFunctions::LibraryFunctions;

    Function<decltype(std::strlen)> length{this, "no_such_function"};
};

struct FunctionsOfAMissingLibrary : LibraryFunctions
{
    using LibraryFunctions::LibraryFunctions;
};

TEST(SharedLibraryTest, ALibraryLoadedAheadIsReadyAtItsFirstCall)
{
    LoadAhead<TextFunctions>("libc.so.6");
    EXPECT_EQ(FunctionsOf<TextFunctions>("libc.so.6").length("meadow"), 6u);
}

TEST(SharedLibraryTest, WhatALoadAheadMissesIsThrownByEachCall)
{
    LoadAhead<MissingFunctions>("libc.so.6");
    LoadAhead<FunctionsOfAMissingLibrary>("libno-such-library.so.1");
    for (int call = 0; call < 2; ++call)
    {
        EXPECT_THAT(FailureOf([] { FunctionsOf<MissingFunctions>("libc.so.6"); }), HasSubstr("no_such_function"));
        EXPECT_THAT(FailureOf([] { FunctionsOf<FunctionsOfAMissingLibrary>("libno-such-library.so.1"); }),
                    HasSubstr("libno-such-library.so.1"));
    }
}

}
}
