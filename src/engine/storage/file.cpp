/*
 * Wraps one POSIX file descriptor, opened in the constructor and closed in the destructor, and
 * turns failed opens, reads, writes, flushes and locks into exceptions. Reading and writing loop
 * until everything is transferred, going on after short counts and interruptions. `PathInside`
 * stands apart and judges only a path's text, without touching the disk.
 */
#include "engine/storage/file.h"

#include "engine/storage/storage_exception.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace Tumbletile
{
namespace
{

int FlagsFor(File::Mode mode)
{
    if (mode == File::Mode::Read)
        return O_RDONLY;
    return O_WRONLY | O_CREAT | (mode == File::Mode::Append ? O_APPEND : O_TRUNC);
}

}

File::File(std::string path, Mode mode) : _path(std::move(path))
{
    // Close-on-exec keeps a program started from this process from inheriting the descriptor, and
    // with it the lock.
    _descriptor = open(_path.c_str(), FlagsFor(mode) | O_CLOEXEC, 0666);
    if (_descriptor < 0)
        Fail(mode == Mode::Read ? "read" : "write");
}

File::~File()
{
    close(_descriptor);
}

std::string File::ReadAll()
{
    // Straight into a string of the file's size: one that grew block by block would copy itself at each doubling, and
    // a large one would get fresh pages each time. What the file has beyond that size, or a file that gives none, is
    // added as it comes.
    struct stat status{};
    std::string contents(fstat(_descriptor, &status) == 0 && status.st_size > 0 ? status.st_size : 0, '\0');
    std::size_t filled = 0;
    std::array<char, 4096> more;
    while (true)
    {
        // A 5-byte file that comes as 3 and then 2 bytes brings `filled` to 5; later reads use the
        // spare block until one returns 0.
        const bool inPlace = filled < contents.size();
        const ssize_t count = inPlace ? read(_descriptor, contents.data() + filled, contents.size() - filled)
                                      : read(_descriptor, more.data(), more.size());
        if (count == 0)
            break;
        if (count < 0)
        {
            if (errno != EINTR)
                Fail("read");
            continue;
        }
        if (inPlace)
            filled += static_cast<std::size_t>(count);
        else
            filled = contents.append(more.data(), static_cast<std::size_t>(count)).size();
    }
    // Cuts off the zeros that remain when the file ended before its reported size.
    contents.resize(filled);
    return contents;
}

void File::Write(std::string_view contents)
{
    while (!contents.empty())
    {
        const ssize_t count = write(_descriptor, contents.data(), contents.size());
        if (count >= 0)
            contents.remove_prefix(static_cast<std::size_t>(count));
        else if (errno != EINTR)
            Fail("write");
    }
}

void File::Flush()
{
    if (fsync(_descriptor) != 0)
        Fail("write");
}

bool File::TryLock()
{
    // The lock belongs to this one opening of the file, so a second `File` on the same path is
    // refused even within the process.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0)
        return true;
    if (errno != EWOULDBLOCK)
        Fail("lock");
    return false;
}

void File::Fail(std::string_view action) const
{
    // `errno` is read before anything else here can change it; callers must likewise come straight
    // from the failed call.
    const std::string cause = std::generic_category().message(errno);
    throw StorageException("Cannot " + std::string(action) + " " + _path + ": " + cause);
}

std::string PathInside(std::string_view folder, std::string_view path)
{
    // The added slashes let one search find ".." as a whole step anywhere: "a/.." becomes "/a/../"
    // and is refused, while "a..b" passes.
    const bool climbs = ("/" + std::string(path) + "/").find("/../") != std::string::npos;
    if (climbs || path.starts_with('/') || path.find('\0') != std::string_view::npos)
        throw ArgumentException("The path \"" + std::string(path) + "\" leaves its folder");
    return std::string(folder) + "/" + std::string(path);
}

}
