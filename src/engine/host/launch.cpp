#include "engine/host/launch.h"

#include "engine/input/input_feed.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "runtime/culture.h"
#include "runtime/jobs.h"
#include "runtime/uncaught.h"

#include <malloc.h>

#include <algorithm>
#include <utility>

namespace Tumbletile
{
namespace
{

void RunPhase(const Startup::Hooks& hooks)
{
    for (const auto& hook : hooks)
        Guarded(hook);
}

/// "pt_BR.UTF-8" is the culture "pt-BR".
std::string CultureOfLocale(const std::string& locale)
{
    std::string name = locale.substr(0, locale.find_first_of(".@"));
    std::ranges::replace(name, '_', '-');
    return name;
}

/// Pictures, their pages and the frames are a tenth of a megabyte or more each, and come and go with the screens: most
/// pictures that a screen paints for its page are 120 to 200 KB, on the main thread and on the workers. The allocator
/// would serve them from its heaps after the first was freed, where the holes they leave keep memory from the system;
/// on pages of their own, what they free goes back to it at once. That starts once the first picture has shown:
/// painting it makes and frees a drawing's layers one after the other, each as large as the drawing, and the heap
/// serves them from the same pages, where pages of their own would cost their page faults each time.
constexpr int OwnPagesFromBytes = 128 << 10;
/// What the heap keeps free at its top before it gives it back, as before any large block was freed.
constexpr int KeptAtTheTop = 128 << 10;

}

Launch::Launch(const LaunchOptions& options, const std::function<void()>& beforePrefs, PrefsOpening opening)
    : _scene(options.scene)
{
    if (!options.dataPath.empty())
        DataFolder::SetPath(options.dataPath);
    Application::SetFacts({
        .config = options.config,
        .language = LanguageOfLocale(options.locale),
        .localeNamesLanguage = LocaleNamesLanguage(options.locale),
        .developmentBuild = options.developmentBuild,
    });
    if (options.locale.find('_') != std::string::npos)
        Culture::SetCurrent(CultureOfLocale(options.locale));

    _logFile.emplace();
    if (beforePrefs)
        beforePrefs();
    try
    {
        _opensPrefsAtStart = opening == PrefsOpening::UntilStart;
        if (_opensPrefsAtStart)
            Prefs::StartOpening();
        else
            Prefs::Open();
    }
    catch (...)
    {
        // What `beforePrefs` left the workers is for a launch that will not be.
        Jobs::Shutdown();
        throw;
    }
    Log::Info(Application::ProductName() + " " + Application::Version() + " starts");
}

Launch::~Launch()
{
    Quit();
}

void Launch::Start(const Startup& startup)
{
    if (std::exchange(_opensPrefsAtStart, false))
        Prefs::Open();
    mallopt(M_MMAP_THRESHOLD, OwnPagesFromBytes);
    mallopt(M_TRIM_THRESHOLD, KeptAtTheTop);
    // What the first picture's layers left free goes back to the system.
    malloc_trim(0);
    RunPhase(startup.afterProgramLoad);
    RunPhase(startup.beforeFirstScene);
    const std::string& first = _scene.empty() ? startup.firstScene : _scene;
    if (!first.empty())
        Guarded([&] { Scenes::LoadNow(first); });
    RunPhase(startup.afterFirstScene);
}

void Launch::SetFocused(bool focused)
{
    if (World::HasFocus() == focused)
        return;
    if (!focused)
        InputFeed::Cancel();
    World::SetFocus(focused);
}

void Launch::SetPaused(bool paused)
{
    if (World::IsPaused() == paused)
        return;
    World::SetPaused(paused);
    if (paused)
        Prefs::Commit();
}

bool Launch::Quit()
{
    if (!_savedAtQuit)
    {
        SetFocused(false);
        SetPaused(true);
        World::Quit();
        Prefs::Commit();
        Jobs::Shutdown();
        World::Shutdown();
        // Objects also save when they are destroyed, so the store closes last.
        _savedAtQuit = Prefs::Close();
    }
    return *_savedAtQuit;
}

}
