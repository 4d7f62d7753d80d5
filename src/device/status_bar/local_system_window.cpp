/*
 * Journals each change to the system bars instead of making it, and remembers just the visibility
 * and the flags, which have getters.
 */
#include "device/journal.h"
#include "device/later.h"
#include "device/status_bar/system_window.h"

#include <atomic>

namespace Tumbletile::Device
{

namespace
{

constexpr int FullScreenFlag = 0x400;

// Setters may run on a worker through RunOnUiThread while another thread reads, hence the atomics.
// Assigning to an atomic yields the plain number, which is what the journal gets. Until SetFlags
// is called, GetFlags gives FullScreenFlag.
class LocalSystemWindow final : public SystemWindow
{
public:
    int GetSystemUiVisibility() const override { return _visibility; }
    void SetSystemUiVisibility(int visibility) override { Record("setSystemUiVisibility", _visibility = visibility); }
    void SetFlags(int flags) override { Record("setFlags", _flags = flags); }
    void SetDecorFitsSystemWindows(bool fits) override { Record("setDecorFitsSystemWindows", fits); }
    void SetStatusBarColor(int argb) override { Record("setStatusBarColor", argb); }
    void ShowInsets(int types) override { Record("show", types); }
    void HideInsets(int types) override { Record("hide", types); }
    int GetFlags() const override { return _flags; }
    void RunOnUiThread(std::function<void()> action) override { LaterOnWorker(std::move(action)); }

private:
    // The call's name is the entry's only key, as in `{"setFlags": 1024}`.
    static void Record(const char* call, Json value) { Journal::Write("status_bar", Json::Object({{call, value}})); }

    std::atomic<int> _visibility = 0;
    std::atomic<int> _flags = FullScreenFlag;
};

}

std::unique_ptr<SystemWindow> SystemWindow::MakeLocal()
{
    return std::make_unique<LocalSystemWindow>();
}

}
