#pragma once

#include <string>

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

}
