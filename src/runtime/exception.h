#pragma once

#include <exception>
#include <string>

namespace Tumbletile
{

/// Base of every error the game throws: a message, and a type name for logs and crash reports.
class Exception : public std::exception
{
public:
    explicit Exception(std::string message = {});

    /// The name of the most derived class, without its namespace. Subclasses need not override it.
    virtual std::string TypeName() const;
    const std::string& Message() const;
    const char* what() const noexcept override;

private:
    std::string _message;
};

/// A call that the object's present state does not allow.
class InvalidOperationException : public Exception
{
public:
    using Exception::Exception;
};

/// An argument that the callee cannot work with.
class ArgumentException : public Exception
{
public:
    using Exception::Exception;
};

/// A required argument is absent.
class ArgumentNullException : public ArgumentException
{
public:
    using ArgumentException::ArgumentException;
};

/// An argument lies outside the range that the callee accepts.
class ArgumentOutOfRangeException : public ArgumentException
{
public:
    using ArgumentException::ArgumentException;
};

/// An index lies outside its collection.
class IndexOutOfRangeException : public Exception
{
public:
    using Exception::Exception;
};

/// An empty reference was used.
class NullReferenceException : public Exception
{
public:
    using Exception::Exception;
};

/// A map was asked for a key that it does not hold.
class KeyNotFoundException : public Exception
{
public:
    using Exception::Exception;
};

/// A value is not of the type it was asked for as.
class InvalidCastException : public Exception
{
public:
    using Exception::Exception;
};

/// A text or a format pattern is malformed.
class FormatException : public Exception
{
public:
    using Exception::Exception;
};

/// A result does not fit its type.
class OverflowException : public Exception
{
public:
    using Exception::Exception;
};

/// An exact number was divided by zero.
class DivideByZeroException : public Exception
{
public:
    using Exception::Exception;
};

/// The object does not offer this operation.
class NotSupportedException : public Exception
{
public:
    using Exception::Exception;
};

/// The work was cancelled before it ended.
class OperationCanceledException : public Exception
{
public:
    using Exception::Exception;
};

/// The work did not end in the time allowed.
class TimeoutException : public Exception
{
public:
    using Exception::Exception;
};

/// A file or stream could not be read or written.
class IOException : public Exception
{
public:
    using Exception::Exception;
};

/// The data ended in the middle of a value.
class EndOfStreamException : public IOException
{
public:
    using IOException::IOException;
};

/// Binary data is damaged.
class InvalidDataException : public Exception
{
public:
    using Exception::Exception;
};

/// The class name of any error, without its namespace.
std::string TypeNameOf(const std::exception& error);
std::string MessageOf(std::exception_ptr error);

/// One line for a log: "FormatException: the message".
std::string Describe(const std::exception& error);
std::string Describe(std::exception_ptr error);

} // namespace Tumbletile
