#pragma once

#include "runtime/exception.h"

#include <string_view>
#include <typeinfo>

namespace Tumbletile
{

/// The report of a fault that was caught and handled. Making one writes its text to the log as an error; it reaches
/// the crash reporter through `Debug::LogHandledException`.
class HandledException : public Exception
{
public:
    /// `inner` is null or, in a handler, `std::current_exception()`. It stands only in the text.
    explicit HandledException(std::exception_ptr inner, std::string_view message = {});
    explicit HandledException(const std::exception& inner, std::string_view message = {});

    /// `context` is the type of whoever handled the fault: `typeid(*this)`.
    HandledException(std::exception_ptr inner, const std::type_info& context, std::string_view message = {});
    HandledException(const std::exception& inner, const std::type_info& context, std::string_view message = {});

private:
    HandledException(std::string_view context, std::string_view message, std::string_view inner);
};

}
