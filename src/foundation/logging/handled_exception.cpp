/*
 * Builds the text of a handled fault and logs it on construction. The public constructors turn the
 * inner error, and the context type if given, into text and delegate to the private one, which
 * passes the joined text to the base class.
 */
#include "foundation/logging/handled_exception.h"

#include "foundation/logging/debug.h"
#include "runtime/type_name.h"

namespace Tumbletile
{

namespace
{

std::string GetMessageString(std::string_view context, std::string_view message, std::string_view inner)
{
    // With context "Shop", message "No stock" and no inner text, the result is "Handled Exception:
    // Shop\nMessage: No stock".
    std::string text = "Handled Exception: ";
    text += context;
    if (!message.empty())
        text.append("\nMessage: ").append(message);
    if (!inner.empty())
        text.append("\nInnerException: ").append(inner);
    return text;
}

std::string DescribeIfAny(const std::exception_ptr& error)
{
    // A null pointer gives an empty text, which makes `GetMessageString` omit the inner line.
    return error ? Describe(error) : std::string();
}

}

HandledException::HandledException(std::exception_ptr inner, std::string_view message)
    : HandledException("", message, DescribeIfAny(inner))
{
}

HandledException::HandledException(const std::exception& inner, std::string_view message)
    : HandledException("", message, Describe(inner))
{
}

HandledException::HandledException(std::exception_ptr inner, const std::type_info& context, std::string_view message)
    : HandledException(FullTypeName(context), message, DescribeIfAny(inner))
{
}

HandledException::HandledException(const std::exception& inner, const std::type_info& context, std::string_view message)
    : HandledException(FullTypeName(context), message, Describe(inner))
{
}

HandledException::HandledException(std::string_view context, std::string_view message, std::string_view inner)
    : Exception(GetMessageString(context, message, inner))
{
    // Runs once per report, as the public constructors all delegate here; copying the exception
    // does not log again.
    Debug::LogError(Message());
}

}
