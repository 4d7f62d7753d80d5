/*
 * Turns errors into text for logs, whether they come as a reference or as a stored exception
 * pointer. A stored pointer can be read only by throwing it again, so both pointer functions share
 * a helper that rethrows, catches and passes the error to a reader.
 */
#include "runtime/exception.h"

#include "runtime/type_name.h"

#include <utility>

namespace Tumbletile
{
namespace
{

std::string Inspect(const std::exception_ptr& error, std::string (*read)(const std::exception&))
{
    // Rethrowing an empty pointer is undefined, so it gives empty text instead.
    if (!error)
    {
        return {};
    }
    try
    {
        std::rethrow_exception(error);
    }
    catch (const std::exception& caught)
    {
        return read(caught);
    }
    catch (...)
    {
        return read(Exception("Unknown error"));
    }
}

} // namespace

Exception::Exception(std::string message) : _message(std::move(message)) {}

std::string Exception::TypeName() const
{
    // On a polymorphic object typeid gives the dynamic type, so this one body names each subclass.
    return Tumbletile::TypeName(typeid(*this));
}

const std::string& Exception::Message() const
{
    return _message;
}

const char* Exception::what() const noexcept
{
    return _message.c_str();
}

std::string TypeNameOf(const std::exception& error)
{
    const auto* own = dynamic_cast<const Exception*>(&error);
    return own ? own->TypeName() : Tumbletile::TypeName(typeid(error));
}

std::string MessageOf(std::exception_ptr error)
{
    return Inspect(error, [](const std::exception& caught) { return std::string(caught.what()); });
}

std::string Describe(const std::exception& error)
{
    const std::string message = error.what();
    return message.empty() ? TypeNameOf(error) : TypeNameOf(error) + ": " + message;
}

std::string Describe(std::exception_ptr error)
{
    return Inspect(error, Describe);
}

} // namespace Tumbletile
