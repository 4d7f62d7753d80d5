#pragma once

#include <string>
#include <thread>

namespace Tumbletile
{

/// A library of the system that is loaded when it is first needed rather than when the program starts: one that few
/// launches use and that brings many others with it. It stays loaded for the rest of the program.
class SharedLibrary
{
public:
    /// Throws `IOException` when it cannot be loaded.
    explicit SharedLibrary(std::string name);

    /// Points `function` at the library's function of that name, of the type that its header declares. Throws
    /// `IOException` when the library has none.
    template <class Function>
    void Find(Function*& function, const char* symbol) const
    {
        function = reinterpret_cast<Function*>(Address(symbol));
    }

private:
    void* Address(const char* symbol) const;

    std::string _name;
    void* _handle;
};

/// The base of a table of a library's functions, for `FunctionsOf`: each member is a `Function`, named once with the
/// type that the library's header declares, and found in the library as the table is made.
class LibraryFunctions
{
public:
    explicit LibraryFunctions(const SharedLibrary& library) : _library(library) {}

protected:
    /// Called as the function itself. Throws `IOException` when the library has none of that name.
    template <class Declared>
    class Function
    {
    public:
        Function(const LibraryFunctions* table, const char* symbol) { table->_library.Find(_address, symbol); }

        operator Declared*() const { return _address; }

    private:
        Declared* _address = nullptr;
    };

private:
    const SharedLibrary& _library;
};

/// The functions of a library that is loaded by the first call and kept for the rest of the program: `Functions` is
/// built from the library and finds its functions in it. Throws `IOException` while the library or one of them is
/// missing.
template <class Functions>
const Functions& FunctionsOf(const char* library)
{
    static const SharedLibrary loaded(library);
    static const Functions functions(loaded);
    return functions;
}

/// Starts loading the library of `FunctionsOf<Functions>` on a thread of its own, for a program that needs it soon
/// but not yet: the first call to `FunctionsOf` then waits only for what is left of the load, and throws as it would
/// have if the library or one of its functions is missing. Only the first call starts a load.
template <class Functions>
void LoadAhead(const char* library)
{
    // Joined as the program ends, which the loader would otherwise hold up anyway.
    static const std::jthread loading([library] {
        try
        {
            FunctionsOf<Functions>(library);
        }
        catch (...)
        {
            // Left to the first call, which loads it again and throws.
        }
    });
}

}
