#pragma once

#include "runtime/exception.h"

namespace Tumbletile
{

/// A step of the driver that could not be done, or whose expectation did not hold.
class StepFailed : public Exception
{
public:
    using Exception::Exception;
};

}
