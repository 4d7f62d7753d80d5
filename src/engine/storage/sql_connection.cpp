/*
 * Runs prepared statements on a MariaDB or MySQL server and gives their results as text.
 * `SqlConnection` owns the client's connection through `Handle`, and each `Execute` makes a
 * temporary `Statement`: its constructor prepares, binds and runs the query, `Rows` fetches the
 * result, and the statement is closed before `Execute` returns. The client's functions are reached
 * through `TheClient`, and failures become an `SqlException` with the message of the statement or
 * of the connection.
 */
#include "engine/storage/sql_connection.h"

#include "runtime/format.h"
#include "runtime/shared_library.h"

#include <mysql.h>

#include <algorithm>
#include <mutex>

namespace Tumbletile
{

namespace
{

constexpr unsigned ConnectTimeoutSeconds = 5;

/// The database client's functions. It is loaded by the first connection rather than with the program: only the level
/// tools connect, and it brings TLS with it, whose loading would hold up every launch.
struct Client : LibraryFunctions
{
    using LibraryFunctions::LibraryFunctions;

    Function<decltype(mysql_close)> close{this, "mysql_close"};
    Function<decltype(mysql_error)> error{this, "mysql_error"};
    Function<decltype(mysql_fetch_fields)> fetchFields{this, "mysql_fetch_fields"};
    Function<decltype(mysql_free_result)> freeResult{this, "mysql_free_result"};
    Function<decltype(mysql_init)> init{this, "mysql_init"};
    // The header defines `mysql_library_init` as a macro for this name, so this is the symbol to
    // look up.
    Function<decltype(mysql_server_init)> libraryInit{this, "mysql_server_init"};
    Function<decltype(mysql_num_fields)> numFields{this, "mysql_num_fields"};
    Function<decltype(mysql_options)> options{this, "mysql_options"};
    Function<decltype(mysql_ping)> ping{this, "mysql_ping"};
    Function<decltype(mysql_real_connect)> realConnect{this, "mysql_real_connect"};
    Function<decltype(mysql_stmt_attr_set)> stmtAttrSet{this, "mysql_stmt_attr_set"};
    Function<decltype(mysql_stmt_bind_param)> stmtBindParam{this, "mysql_stmt_bind_param"};
    Function<decltype(mysql_stmt_bind_result)> stmtBindResult{this, "mysql_stmt_bind_result"};
    Function<decltype(mysql_stmt_close)> stmtClose{this, "mysql_stmt_close"};
    Function<decltype(mysql_stmt_error)> stmtError{this, "mysql_stmt_error"};
    Function<decltype(mysql_stmt_execute)> stmtExecute{this, "mysql_stmt_execute"};
    Function<decltype(mysql_stmt_fetch)> stmtFetch{this, "mysql_stmt_fetch"};
    Function<decltype(mysql_stmt_init)> stmtInit{this, "mysql_stmt_init"};
    Function<decltype(mysql_stmt_param_count)> stmtParamCount{this, "mysql_stmt_param_count"};
    Function<decltype(mysql_stmt_prepare)> stmtPrepare{this, "mysql_stmt_prepare"};
    Function<decltype(mysql_stmt_result_metadata)> stmtResultMetadata{this, "mysql_stmt_result_metadata"};
    Function<decltype(mysql_stmt_store_result)> stmtStoreResult{this, "mysql_stmt_store_result"};
};

/// Loads the library once. Throws `IOException` when it is missing.
const Client& TheClient()
{
    return FunctionsOf<Client>("libmariadb.so.3");
}

/// A prepared statement, closed with this object.
class Statement
{
public:
    Statement(MYSQL* connection, const SqlQuery& query)
        : _owned(TheClient().stmtInit(connection)), _statement(_owned.get())
    {
        // Without a statement there is no statement error to read, so the message comes from the
        // connection.
        if (_statement == nullptr)
            throw SqlException(TheClient().error(connection));
        if (TheClient().stmtPrepare(_statement, query.text.data(), query.text.size()) != 0)
            Fail();
        // The client takes the bound values as a bare array and reads one for each "?". A text
        // with two of them and only one value would make it read past the end, so the counts must
        // match first.
        if (TheClient().stmtParamCount(_statement) != query.values.size())
            throw SqlException(Format("The statement has {0} values bound, and asks for {1}.", query.values.size(),
                                      TheClient().stmtParamCount(_statement)));
        // The bindings point into `query.values` and `_numbers`, and are read by the execution
        // that follows, while both still exist.
        Bind(query.values);
        if (TheClient().stmtExecute(_statement) != 0)
            Fail();
    }

    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() = default;

    SqlRows Rows()
    {
        MYSQL_RES* metadata = TheClient().stmtResultMetadata(_statement);
        // A statement that gives no result set, such as an INSERT, has no metadata and so yields
        // no rows.
        if (metadata == nullptr)
            return {};
        const unsigned columns = TheClient().numFields(metadata);
        // This has to be set before the rows are stored: storing them then records the longest
        // value of each column in `max_length`, from which the buffers get their sizes.
        const my_bool updateMaxLength = 1;
        TheClient().stmtAttrSet(_statement, STMT_ATTR_UPDATE_MAX_LENGTH, &updateMaxLength);
        if (TheClient().stmtStoreResult(_statement) != 0)
        {
            // `Fail` throws, and nothing owns the metadata, so it is freed first.
            TheClient().freeResult(metadata);
            Fail();
        }
        const MYSQL_FIELD* fields = TheClient().fetchFields(metadata);
        // All four are given their full size here, because the bindings hold pointers to their
        // elements and growing one later would leave those dangling.
        std::vector<std::vector<char>> buffers(columns);
        std::vector<unsigned long> lengths(columns);
        std::vector<my_bool> nulls(columns);
        std::vector<MYSQL_BIND> binds(columns);
        for (unsigned column = 0; column < columns; ++column)
        {
            // A column whose longest value has 10 bytes gets a buffer of 65, and one with 300 gets
            // 301.
            buffers[column].resize(std::max<unsigned long>(fields[column].max_length, 64) + 1);
            // Asking for strings makes the client convert every column, so that the number 42
            // arrives as "42".
            binds[column].buffer_type = MYSQL_TYPE_STRING;
            binds[column].buffer = buffers[column].data();
            binds[column].buffer_length = buffers[column].size();
            binds[column].length = &lengths[column];
            binds[column].is_null = &nulls[column];
        }
        // `fields` belongs to the metadata and must not be used after this.
        TheClient().freeResult(metadata);
        if (TheClient().stmtBindResult(_statement, binds.data()) != 0)
            Fail();

        SqlRows rows;
        while (true)
        {
            // Each fetch overwrites the same buffers, lengths and null flags, so a row is copied
            // out before the next one is fetched.
            const int fetched = TheClient().stmtFetch(_statement);
            if (fetched == MYSQL_NO_DATA)
                break;
            if (fetched == 1)
                Fail();
            auto& row = rows.emplace_back();
            for (unsigned column = 0; column < columns; ++column)
            {
                // A null becomes an empty optional, which keeps it apart from an empty text. Other
                // values take their length from the client, so zero bytes inside them survive.
                if (nulls[column])
                    row.emplace_back();
                else
                    row.emplace_back(std::string(buffers[column].data(), lengths[column]));
            }
        }
        return rows;
    }

private:
    void Bind(const std::vector<SqlValue>& values)
    {
        // The new bindings are filled with zeros, which leaves the members not set below at their
        // defaults.
        _binds.resize(values.size());
        // Sized before the loop, since the bindings keep the addresses of these elements.
        _numbers.resize(values.size());
        for (std::size_t place = 0; place < values.size(); ++place)
        {
            MYSQL_BIND& bind = _binds[place];
            std::visit(
                [&](const auto& value) {
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, std::nullptr_t>)
                        bind.buffer_type = MYSQL_TYPE_NULL;
                    else if constexpr (std::is_same_v<T, int>)
                    {
                        _numbers[place] = value;
                        // `MYSQL_TYPE_LONG` is a 32-bit integer, the size of `int` here, and not
                        // of `long`.
                        bind.buffer_type = MYSQL_TYPE_LONG;
                        bind.buffer = &_numbers[place];
                    }
                    else
                    {
                        // Bytes go as a blob, so that the server does not treat them as text in
                        // some character set.
                        bind.buffer_type = std::is_same_v<T, std::string> ? MYSQL_TYPE_STRING : MYSQL_TYPE_BLOB;
                        // The binding's pointer is not const because results use the same
                        // structure; a parameter's buffer is only read.
                        bind.buffer = const_cast<typename T::value_type*>(value.data());
                        bind.buffer_length = value.size();
                    }
                },
                values[place]);
        }
        if (!_binds.empty() && TheClient().stmtBindParam(_statement, _binds.data()) != 0)
            Fail();
    }

    // Reads the error of the latest call on the statement, so it must follow the failing call
    // directly.
    [[noreturn]] void Fail() const { throw SqlException(TheClient().stmtError(_statement)); }

    struct Closer
    {
        void operator()(MYSQL_STMT* statement) const { TheClient().stmtClose(statement); }
    };

    /// Closed also when the constructor throws.
    std::unique_ptr<MYSQL_STMT, Closer> _owned;
    // The same pointer as `_owned`, for passing to the client. It is declared after `_owned`
    // because it is initialized from it.
    MYSQL_STMT* _statement;
    std::vector<MYSQL_BIND> _binds;
    std::vector<int> _numbers;
};

}

// Defined here so that the header needs nothing from `mysql.h`. The connection is null if the
// constructor of `SqlConnection` throws before getting one; once there is one, this closes it even
// when connecting fails.
struct SqlConnection::Handle
{
    MYSQL* connection = nullptr;

    ~Handle()
    {
        if (connection != nullptr)
            TheClient().close(connection);
    }
};

SqlConnection::SqlConnection(const SqlServerAddress& address) : _handle(std::make_unique<Handle>())
{
    static std::once_flag library;
    // The client's global setup is not meant for several threads at once, so one connection does
    // it while others wait. If loading the library throws, the flag stays unset and the next
    // connection tries again.
    std::call_once(library, [] { TheClient().libraryInit(0, nullptr, nullptr); });

    _handle->connection = TheClient().init(nullptr);
    if (_handle->connection == nullptr)
        throw SqlException("The database client has no memory for a connection.");
    // Options count only between `init` and `realConnect`.
    TheClient().options(_handle->connection, MYSQL_OPT_CONNECT_TIMEOUT, &ConnectTimeoutSeconds);
    const bool bySocket = address.host.empty();
    const unsigned protocol = bySocket ? MYSQL_PROTOCOL_SOCKET : MYSQL_PROTOCOL_TCP;
    // The protocol is stated because the client otherwise takes the host "localhost" to mean the
    // socket. With it, "localhost" and port 3306 connect over TCP, and only an empty host uses the
    // socket.
    TheClient().options(_handle->connection, MYSQL_OPT_PROTOCOL, &protocol);
    if (TheClient().realConnect(_handle->connection, bySocket ? nullptr : address.host.c_str(), address.user.c_str(),
                                address.password.c_str(), address.database.c_str(),
                                bySocket ? 0 : static_cast<unsigned>(address.port),
                                bySocket ? address.socket.c_str() : nullptr, 0) == nullptr)
        throw SqlException(TheClient().error(_handle->connection));
}

// Defaulted here, where `Handle` is complete, as destroying the `unique_ptr` requires.
SqlConnection::~SqlConnection() = default;

bool SqlConnection::IsAlive()
{
    return TheClient().ping(_handle->connection) == 0;
}

SqlRows SqlConnection::Execute(const SqlQuery& query)
{
    // The temporary lives until the end of this expression, so the rows are complete before the
    // statement closes.
    return Statement(_handle->connection, query).Rows();
}

}
