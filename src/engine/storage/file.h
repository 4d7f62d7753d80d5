#pragma once

#include <string>
#include <string_view>

namespace Tumbletile
{

/// An open file, closed with this object. Every failure throws a `StorageException` that names the file and the cause.
class File
{
public:
    enum class Mode
    {
        Read,
        Overwrite,
        Append,
    };

    File(std::string path, Mode mode);
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    std::string ReadAll();
    void Write(std::string_view contents);

    /// Waits until what was written is on the disk.
    void Flush();

    /// False when the file is locked elsewhere. The lock ends with this object, or with the process however it ends.
    bool TryLock();

private:
    [[noreturn]] void Fail(std::string_view action) const;

    std::string _path;
    int _descriptor = -1;
};

/// Joins a folder and a path inside it. Throws `ArgumentException` for a path that would leave the folder.
std::string PathInside(std::string_view folder, std::string_view path);

}
