#pragma once

#include "runtime/exception.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Tumbletile
{

/// A value bound to a statement: never spliced into its text.
using SqlValue = std::variant<std::nullptr_t, int, std::string, std::vector<std::uint8_t>>;

/// A statement's text, with a "?" for each of its bound values.
struct SqlQuery
{
    std::string text;
    std::vector<SqlValue> values = {};
};

/// A row's values as text; none for a null.
using SqlRows = std::vector<std::vector<std::optional<std::string>>>;

/// Where a database server listens, and as whom to log in. The password is a secret: keep it out of logs and screens.
struct SqlServerAddress
{
    /// A host name, or empty for the socket.
    std::string host = {};
    int port = 3306;
    std::string socket = {};
    std::string database = {};
    std::string user = {};
    std::string password = {};
};

/// A failure of the server or of a statement, with the server's own message.
class SqlException : public Exception
{
public:
    using Exception::Exception;
};

/// One connection to a MariaDB or MySQL server, for one thread at a time. Every statement is prepared, and its values
/// travel bound to it.
class SqlConnection
{
public:
    /// Throws `SqlException` when the server cannot be reached or refuses the login, and `IOException` when the
    /// database client's library is missing.
    explicit SqlConnection(const SqlServerAddress& address);
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;
    ~SqlConnection();

    /// Whether the server still answers on this connection.
    bool IsAlive();

    /// Runs one statement; gives the rows of a query, and none for other statements. Throws `SqlException`.
    SqlRows Execute(const SqlQuery& query);

private:
    struct Handle;

    std::unique_ptr<Handle> _handle;
};

}
