#pragma once

#include <string>

namespace Tumbletile
{

/// A library of the system that is loaded when it is first needed rather than when the program starts: one that few
/// launches use and that brings many others with it. It stays loaded for the rest of the program.
class SharedLibrary
{
public:
    /// Where the library's own references are looked up as it loads.
    enum class Lookup
    {
        /// In every library loaded so far, in the order of loading, and then in its own.
        AsLoaded,
        /// In its own and its dependencies first: for a library of C functions that mostly call each other and that
        /// nothing loaded before defines, whose loading would look up each of them in every library before its own
        /// and hold up the loading of any other library meanwhile. Under a sanitizer, which does not allow it, as
        /// loaded.
        OwnFirst,
    };

    /// Throws `IOException` when it cannot be loaded.
    explicit SharedLibrary(std::string name, Lookup lookup = Lookup::AsLoaded);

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
const Functions& FunctionsOf(const char* library, SharedLibrary::Lookup lookup = SharedLibrary::Lookup::AsLoaded)
{
    static const SharedLibrary loaded(library, lookup);
    static const Functions functions(loaded);
    return functions;
}

}
