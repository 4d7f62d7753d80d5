/*
 * Loads the system's C library in both lookup modes, calls a function found in it, and checks that
 * a missing function or library raises an IOException.
 */
#include "runtime/exception.h"
#include "runtime/shared_library.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Tumbletile
{
namespace
{

TEST(SharedLibraryTest, FindsALibrarysFunctionsAndNamesWhatIsMissing)
{
    for (const auto lookup : {SharedLibrary::Lookup::AsLoaded, SharedLibrary::Lookup::OwnFirst})
    {
        const SharedLibrary library("libc.so.6", lookup);
        decltype(&std::strlen) length = nullptr;
        library.Find(length, "strlen");
        EXPECT_EQ(length("meadow"), 6u);

        EXPECT_THROW(library.Find(length, "no_such_function"), IOException);
        // Caught by hand because the message matters too: it has to contain the name of the
        // library.
        try
        {
            SharedLibrary("libno-such-library.so.1", lookup);
            ADD_FAILURE() << "a missing library was loaded";
        }
        catch (const IOException& error)
        {
            EXPECT_NE(std::string(error.what()).find("libno-such-library.so.1"), std::string::npos) << error.what();
        }
    }
}

}
}
