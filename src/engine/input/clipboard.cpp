/*
 * Sends copied text through two connected callbacks, or keeps it in one string of its own while
 * none are connected.
 */
#include "engine/input/clipboard.h"

#include <utility>

namespace Tumbletile::Clipboard
{
namespace
{

struct Connection
{
    std::function<std::string()> read;
    std::function<void(const std::string&)> write;
    std::string localText;
};

Connection& Current()
{
    static Connection connection;
    return connection;
}

} // namespace

std::string Text()
{
    return Current().read ? Current().read() : Current().localText;
}

void SetText(const std::string& text)
{
    if (Current().write)
    {
        Current().write(text);
        return;
    }
    Current().localText = text;
}

void Connect(std::function<std::string()> read, std::function<void(const std::string&)> write)
{
    // Each direction tests its own callback, so connect both together: with only write set, Text
    // would still return localText.
    Current().read = std::move(read);
    Current().write = std::move(write);
}

} // namespace Tumbletile::Clipboard
