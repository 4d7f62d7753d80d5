#pragma once

#include "runtime/exception.h"

namespace Tumbletile
{

/// The data folder, or a file in it, cannot be used. The message is fit to show to the player.
class StorageException : public IOException
{
public:
    using IOException::IOException;
};

}
