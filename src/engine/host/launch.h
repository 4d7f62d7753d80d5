#pragma once

#include "engine/host/launch_options.h"
#include "engine/host/log_file.h"
#include "engine/host/startup.h"

#include <functional>
#include <optional>

namespace Tumbletile
{

/// The life of the program from opening its data to the last commit, the same in a window, under the driver and in a
/// test. A process has one launch. Its owner supplies the frames.
class Launch
{
public:
    /// Whether the preference store is loaded at once, or beside what its owner does until `Start`
    /// (`Prefs::StartOpening`).
    enum class PrefsOpening
    {
        AtOnce,
        UntilStart,
    };

    /// Opens the data folder, the log and the preference store. Throws `StorageException`, with a line fit for the
    /// player, when the folder cannot be used; a store loaded until `Start` throws from there when it is damaged beyond
    /// mending or cannot be written. `beforePrefs` runs once the facts of the launch and the log are set, for work
    /// that needs nothing more and would rather not wait the while that the store takes to open.
    explicit Launch(const LaunchOptions& options, const std::function<void()>& beforePrefs = {},
                    PrefsOpening opening = PrefsOpening::AtOnce);
    ~Launch();
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    /// Runs the three start-up phases and loads the first scene, once the preference store is open.
    void Start(const Startup& startup);

    /// These tell the game only of real changes. Pausing also commits, since a paused game may never run again.
    void SetFocused(bool focused);
    void SetPaused(bool paused);

    /// Sends focus-lost, pause and quit, commits, and takes the workers and the world down. Returns whether all of
    /// the player's data was written.
    bool Quit();

private:
    std::optional<LogFile> _logFile;
    std::string _scene;
    std::optional<bool> _savedAtQuit;
    bool _opensPrefsAtStart = false;
};

}
