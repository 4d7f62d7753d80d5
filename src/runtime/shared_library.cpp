/*
 * Wraps dlopen and dlsym and turns their null results into IOException.
 */
#include "runtime/shared_library.h"

#include "runtime/exception.h"

#include <dlfcn.h>

namespace Tumbletile
{

namespace
{

/// The sanitizers refuse a library that looks up its own references first.
constexpr bool UnderSanitizer = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);

int FlagsFor(SharedLibrary::Lookup lookup)
{
    // RTLD_NOW resolves every function reference during the load, so an unresolved one fails in
    // the constructor and not at a later call.
    return lookup == SharedLibrary::Lookup::OwnFirst && !UnderSanitizer ? RTLD_NOW | RTLD_DEEPBIND : RTLD_NOW;
}

}

SharedLibrary::SharedLibrary(std::string name, Lookup lookup)
    : _name(std::move(name)), _handle(dlopen(_name.c_str(), FlagsFor(lookup)))
{
    if (_handle == nullptr)
        throw IOException("Cannot load " + _name + ": " + dlerror());
}

void* SharedLibrary::Address(const char* symbol) const
{
    void* address = dlsym(_handle, symbol);
    if (address == nullptr)
        throw IOException(_name + " has no " + symbol);
    return address;
}

}
