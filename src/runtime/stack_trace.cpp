/*
 * Turns the current call stack into readable lines. Each return address is first looked up through
 * the dynamic linker; an address in the program itself that has no dynamic symbol is then searched
 * in the symbol table of the program's own file, which is mapped and sorted once, on first need.
 * Names found either way are demangled, and a frame without a name keeps the text from
 * backtrace_symbols.
 */
#include "runtime/stack_trace.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>
#include <execinfo.h>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <string_view>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tumbletile
{
namespace
{

/// The functions of the running program, from the symbol table of its own file, which the dynamic table lacks.
class ProgramSymbols
{
public:
    static const ProgramSymbols& Instance()
    {
        static const ProgramSymbols symbols;
        return symbols;
    }

    ProgramSymbols(const ProgramSymbols&) = delete;

    ~ProgramSymbols()
    {
        if (_file != MAP_FAILED)
            munmap(_file, _size);
    }

    /// The function that holds the offset in the program's file, or nothing.
    std::optional<std::string_view> Find(std::uintptr_t offset) const
    {
        // Finds the first function that starts after the offset, so the one before it is the
        // candidate. With starts 100 and 200, offset 150 stops at 200 and steps back to 100;
        // offset 50 has nothing before it.
        const auto after = std::ranges::upper_bound(_functions, offset, {}, &Function::start);
        if (after == _functions.begin())
            return std::nullopt;
        const Function& function = *std::prev(after);
        // An offset in a gap between functions gets no name. A symbol of size 0 still covers its
        // first byte.
        if (offset >= function.start + std::max<std::uintptr_t>(function.size, 1))
            return std::nullopt;
        return function.name;
    }

private:
    struct Function
    {
        std::uintptr_t start;
        std::uintptr_t size;
        // Points into the mapped file, so it is valid only while the mapping is.
        std::string_view name;
    };

    ProgramSymbols()
    {
        const int descriptor = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            return;
        struct stat status{};
        if (fstat(descriptor, &status) == 0 && static_cast<std::size_t>(status.st_size) > sizeof(Elf64_Ehdr))
        {
            _size = static_cast<std::size_t>(status.st_size);
            _file = mmap(nullptr, _size, PROT_READ, MAP_PRIVATE, descriptor, 0);
        }
        close(descriptor);
        if (_file != MAP_FAILED)
            Read(static_cast<const char*>(_file));
    }

    /// Every bound is checked: a file that is not what it seems gives no names, and no fault.
    void Read(const char* file)
    {
        const auto* header = reinterpret_cast<const Elf64_Ehdr*>(file);
        // The section count is compared with how many headers fit after e_shoff. e_shoff is
        // checked first, or the subtraction would wrap.
        if (std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 || header->e_ident[EI_CLASS] != ELFCLASS64 ||
            header->e_shentsize != sizeof(Elf64_Shdr) || header->e_shoff > _size ||
            header->e_shnum > (_size - header->e_shoff) / sizeof(Elf64_Shdr))
            return;
        const auto* sections = reinterpret_cast<const Elf64_Shdr*>(file + header->e_shoff);
        const auto within = [this](const Elf64_Shdr& section) {
            return section.sh_offset <= _size && section.sh_size <= _size - section.sh_offset;
        };
        for (int index = 0; index < header->e_shnum; ++index)
        {
            const Elf64_Shdr& table = sections[index];
            // The sh_link of a symbol table is the index of the section with its names, so it must
            // be in range too.
            if (table.sh_type != SHT_SYMTAB || table.sh_link >= header->e_shnum || !within(table) ||
                !within(sections[table.sh_link]))
                continue;
            const Elf64_Shdr& strings = sections[table.sh_link];
            const auto* symbols = reinterpret_cast<const Elf64_Sym*>(file + table.sh_offset);
            const std::size_t count = table.sh_size / sizeof(Elf64_Sym);
            for (std::size_t symbol = 0; symbol < count; ++symbol)
            {
                const Elf64_Sym& entry = symbols[symbol];
                // Symbols with value 0, such as imported functions, have no address to match.
                if (ELF64_ST_TYPE(entry.st_info) != STT_FUNC || entry.st_value == 0 || entry.st_name >= strings.sh_size)
                    continue;
                const char* name = file + strings.sh_offset + entry.st_name;
                // strnlen stops at the end of the string section even if the last name has no
                // terminator.
                _functions.push_back({entry.st_value, entry.st_size,
                                      std::string_view(name, strnlen(name, strings.sh_size - entry.st_name))});
            }
        }
        // The binary search in Find needs this order.
        std::ranges::sort(_functions, {}, &Function::start);
    }

    void* _file = MAP_FAILED;
    std::size_t _size = 0;
    std::vector<Function> _functions;
};

std::string Demangled(std::string_view symbol)
{
    const std::string name(symbol);
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status), &std::free);
    // A name that is not mangled, such as main, fails to demangle and is returned unchanged.
    return status == 0 && demangled ? demangled.get() : name;
}

/// The function's name where the program's own file knows it, and else what the dynamic linker says.
std::string Describe(void* address, const char* fallback)
{
    Dl_info info{};
    // A return address points after its call, possibly into the next function.
    const auto inCall = reinterpret_cast<std::uintptr_t>(address) - 1;
    if (dladdr(reinterpret_cast<void*>(inCall), &info) != 0 && info.dli_sname)
        return Demangled(info.dli_sname);
    static const void* const programBase = [] {
        Dl_info own{};
        return dladdr(reinterpret_cast<void*>(&Demangled), &own) != 0 ? own.dli_fbase : nullptr;
    }();
    // Only addresses in the module that holds this code are searched, as offsets from its base:
    // base 0x5000 and address 0x5123 give 0x123.
    if (info.dli_fbase && info.dli_fbase == programBase)
        if (const auto name = ProgramSymbols::Instance().Find(inCall - reinterpret_cast<std::uintptr_t>(programBase)))
            return Demangled(*name);
    return fallback;
}

}

std::vector<std::string> StackTrace()
{
    // Frames beyond the innermost 64 are left out.
    std::array<void*, 64> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    const std::unique_ptr<char*[], decltype(&std::free)> names(backtrace_symbols(frames.data(), count), &std::free);
    if (!names)
        return {};
    std::vector<std::string> trace;
    for (int frame = 0; frame < count; ++frame)
        trace.push_back(Describe(frames.at(static_cast<std::size_t>(frame)), names[frame]));
    return trace;
}

}
