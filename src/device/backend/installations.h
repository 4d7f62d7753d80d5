#pragma once

#include "device/service.h"
#include "runtime/task.h"

#include <string>

namespace Tumbletile::Device
{

/// The identity of this installation at the backend.
class Installations : public Service<Installations>
{
public:
    static std::unique_ptr<Installations> MakeLocal();

    virtual Task<std::string> GetTokenAsync(bool forceRefresh) = 0;
    virtual Task<std::string> GetIdAsync() = 0;
};

}
