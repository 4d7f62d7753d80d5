#include "runtime/shared_library.h"

#include "runtime/exception.h"

#include <dlfcn.h>

namespace Tumbletile
{

SharedLibrary::SharedLibrary(std::string name) : _name(std::move(name)), _handle(dlopen(_name.c_str(), RTLD_NOW))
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
