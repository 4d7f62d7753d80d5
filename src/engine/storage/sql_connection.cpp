#include "engine/storage/sql_connection.h"

#include "runtime/format.h"

#include <mysql.h>

#include <algorithm>
#include <mutex>

namespace Tumbletile
{

namespace
{

constexpr unsigned ConnectTimeoutSeconds = 5;

/// A prepared statement, closed with this object.
class Statement
{
public:
    Statement(MYSQL* connection, const SqlQuery& query) : _owned(mysql_stmt_init(connection)), _statement(_owned.get())
    {
        if (_statement == nullptr)
            throw SqlException(mysql_error(connection));
        if (mysql_stmt_prepare(_statement, query.text.data(), query.text.size()) != 0)
            Fail();
        if (mysql_stmt_param_count(_statement) != query.values.size())
            throw SqlException(Format("The statement has {0} values bound, and asks for {1}.", query.values.size(),
                                      mysql_stmt_param_count(_statement)));
        Bind(query.values);
        if (mysql_stmt_execute(_statement) != 0)
            Fail();
    }

    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() = default;

    SqlRows Rows()
    {
        MYSQL_RES* metadata = mysql_stmt_result_metadata(_statement);
        if (metadata == nullptr)
            return {};
        const unsigned columns = mysql_num_fields(metadata);
        const my_bool updateMaxLength = 1;
        mysql_stmt_attr_set(_statement, STMT_ATTR_UPDATE_MAX_LENGTH, &updateMaxLength);
        if (mysql_stmt_store_result(_statement) != 0)
        {
            mysql_free_result(metadata);
            Fail();
        }
        const MYSQL_FIELD* fields = mysql_fetch_fields(metadata);
        std::vector<std::vector<char>> buffers(columns);
        std::vector<unsigned long> lengths(columns);
        std::vector<my_bool> nulls(columns);
        std::vector<MYSQL_BIND> binds(columns);
        for (unsigned column = 0; column < columns; ++column)
        {
            buffers[column].resize(std::max<unsigned long>(fields[column].max_length, 64) + 1);
            binds[column].buffer_type = MYSQL_TYPE_STRING;
            binds[column].buffer = buffers[column].data();
            binds[column].buffer_length = buffers[column].size();
            binds[column].length = &lengths[column];
            binds[column].is_null = &nulls[column];
        }
        mysql_free_result(metadata);
        if (mysql_stmt_bind_result(_statement, binds.data()) != 0)
            Fail();

        SqlRows rows;
        while (true)
        {
            const int fetched = mysql_stmt_fetch(_statement);
            if (fetched == MYSQL_NO_DATA)
                break;
            if (fetched == 1)
                Fail();
            auto& row = rows.emplace_back();
            for (unsigned column = 0; column < columns; ++column)
            {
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
        _binds.resize(values.size());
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
                        bind.buffer_type = MYSQL_TYPE_LONG;
                        bind.buffer = &_numbers[place];
                    }
                    else
                    {
                        bind.buffer_type = std::is_same_v<T, std::string> ? MYSQL_TYPE_STRING : MYSQL_TYPE_BLOB;
                        bind.buffer = const_cast<typename T::value_type*>(value.data());
                        bind.buffer_length = value.size();
                    }
                },
                values[place]);
        }
        if (!_binds.empty() && mysql_stmt_bind_param(_statement, _binds.data()) != 0)
            Fail();
    }

    [[noreturn]] void Fail() const { throw SqlException(mysql_stmt_error(_statement)); }

    struct Closer
    {
        void operator()(MYSQL_STMT* statement) const { mysql_stmt_close(statement); }
    };

    /// Closed also when the constructor throws.
    std::unique_ptr<MYSQL_STMT, Closer> _owned;
    MYSQL_STMT* _statement;
    std::vector<MYSQL_BIND> _binds;
    std::vector<int> _numbers;
};

}

struct SqlConnection::Handle
{
    MYSQL* connection = nullptr;

    ~Handle()
    {
        if (connection != nullptr)
            mysql_close(connection);
    }
};

SqlConnection::SqlConnection(const SqlServerAddress& address) : _handle(std::make_unique<Handle>())
{
    static std::once_flag library;
    std::call_once(library, [] { mysql_library_init(0, nullptr, nullptr); });

    _handle->connection = mysql_init(nullptr);
    if (_handle->connection == nullptr)
        throw SqlException("The database client has no memory for a connection.");
    mysql_options(_handle->connection, MYSQL_OPT_CONNECT_TIMEOUT, &ConnectTimeoutSeconds);
    const bool bySocket = address.host.empty();
    const unsigned protocol = bySocket ? MYSQL_PROTOCOL_SOCKET : MYSQL_PROTOCOL_TCP;
    mysql_options(_handle->connection, MYSQL_OPT_PROTOCOL, &protocol);
    if (mysql_real_connect(_handle->connection, bySocket ? nullptr : address.host.c_str(), address.user.c_str(),
                           address.password.c_str(), address.database.c_str(),
                           bySocket ? 0 : static_cast<unsigned>(address.port),
                           bySocket ? address.socket.c_str() : nullptr, 0) == nullptr)
        throw SqlException(mysql_error(_handle->connection));
}

SqlConnection::~SqlConnection() = default;

bool SqlConnection::IsAlive()
{
    return mysql_ping(_handle->connection) == 0;
}

SqlRows SqlConnection::Execute(const SqlQuery& query)
{
    return Statement(_handle->connection, query).Rows();
}

}
