#pragma once

#include "runtime/exception.h"

namespace Tumbletile
{

/// Content that ships with the game is missing or wrong. The message names the file, and the field if there is one.
class AssetException : public Exception
{
public:
    using Exception::Exception;
};

}
