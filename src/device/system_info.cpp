/*
 * Answers questions about the machine through POSIX calls and Linux's /proc, and about the game's
 * clock and screen through the engine. Only the device identifier is stored; the rest is asked for
 * at each call.
 */
#include "device/system_info.h"

#include "engine/render/screen.h"
#include "engine/storage/prefs.h"
#include "runtime/clock.h"
#include "runtime/guid.h"

#include <fstream>
#include <sys/utsname.h>
#include <unistd.h>

namespace Tumbletile::Device::SystemInfo
{
namespace
{

utsname Kernel()
{
    utsname names = {};
    uname(&names);
    return names;
}

float PagesToMegabytes(long pages)
{
    // With pages of 4096 bytes, 256 pages make 1 megabyte.
    return static_cast<float>(pages * sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

}

std::string DeviceUniqueIdentifier()
{
    constexpr std::string_view RecordName = "device_id";
    if (auto stored = Prefs::GetRecord(RecordName))
        return *stored;
    // Made at the first call and stored at once, so later calls return the same one. Losing the
    // record gives the device a new identity.
    const std::string identifier = Guid::NewGuid().ToString("N");
    Prefs::SetRecord(RecordName, identifier);
    return identifier;
}

std::string DeviceName()
{
    return Kernel().nodename;
}

std::string DeviceModel()
{
    return Kernel().machine;
}

std::string OperatingSystem()
{
    const utsname kernel = Kernel();
    return std::string(kernel.sysname) + " " + kernel.release;
}

int ProcessorCount()
{
    return static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
}

float MemoryMegabytes()
{
    return PagesToMegabytes(sysconf(_SC_PHYS_PAGES));
}

float ResidentMegabytes()
{
    long total = 0;
    long resident = 0;
    // The file's first two numbers are the total and resident sizes, in pages. If it cannot be
    // read, `resident` stays 0 and so does the result.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return PagesToMegabytes(resident);
}

TimeSpan UtcOffset()
{
    return Clock::UtcOffset(Clock::UtcNow());
}

int ScreenWidthPixels()
{
    return Screen::Width();
}

int ScreenHeightPixels()
{
    return Screen::Height();
}

}
