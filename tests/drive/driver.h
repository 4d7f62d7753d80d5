#pragma once

#include "drive/step_failed.h"
#include "engine/host/launch.h"
#include "engine/input/key.h"
#include "runtime/date_time.h"
#include "runtime/random.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tumbletile
{

class UncaughtRecorder;

/// What decides a run without a window. The same options and the same steps give the same run.
struct DriverOptions
{
    LaunchOptions launch = {};
    std::int64_t seed = 1;
    /// In local time, unless its kind is UTC.
    DateTime now = DateTime(2026, 3, 4, 10, 0, 0);
    /// The time zone, such as "Pacific/Kiritimati"; empty for the one that the environment's TZ gives.
    std::string zone = {};
    /// Every launch shows one in so many frames in a real window; none for 0.
    int watch = 0;

    /// The machine that the game runs on, in one start of it. A relaunch runs on the same start.
    struct Machine
    {
        /// Tells its starts apart from those of every other machine.
        std::string name = "virtual";
        /// Which start of the machine it is.
        int boot = 1;
        /// How long the machine has run since then.
        TimeSpan sinceBoot = TimeSpan::FromHours(1);

        /// A machine that no other has the name of, an hour after it started. A process that cannot know what
        /// passed before it, on a data folder that others may have used, runs on one: its first launch comes after a
        /// restart. Only its name is drawn at random, so the same steps still give the same run.
        static Machine OfItsOwn();

        /// The next start, a little after it began.
        Machine Restarted() const { return {.name = name, .boot = boot + 1, .sinceBoot = TimeSpan::FromMinutes(1)}; }
        /// The name that the system gives that start.
        std::string BootId() const;
    };
    Machine machine = {};
};

/// Runs the engine without a window, on a virtual clock, and works it as a player would: by real input events on what
/// can be seen. A name is an object's name or a label's text. Points are screen pixels, y up. A step that fails throws
/// `StepFailed`.
class Driver
{
public:
    static constexpr int FramesPerSecond = 60;
    /// How many game seconds a step waits before it fails.
    static constexpr double Patience = 60;

    Driver();
    virtual ~Driver();

    /// Sets the clock and the seed and opens the data folder. Nothing of the program runs yet.
    void Open(const DriverOptions& options);
    bool IsOpen() const { return _launch != nullptr; }
    void Start(const Startup& startup);
    bool HasStarted() const { return _started; }

    /// The orderly quit. Does nothing the second time.
    void Quit();

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);

    /// Runs frames until the condition holds, which may be at once. `what` names it in the failure.
    void RunUntil(const std::function<bool()>& condition, const std::string& what = "the condition",
                  double seconds = Patience);

    /// The same, but returns whether the condition came to hold.
    bool TryRunUntil(const std::function<bool()>& condition, double seconds);

    /// Moves the calendar without running frames, as when the device's clock is set.
    void Skip(double seconds);

    /// Lets time pass without running frames, as while the machine sleeps: the calendar moves on, and so does the
    /// machine's time since it started.
    void Pass(double seconds);

    /// Moves the calendar on to the next time of the week that is that day and time of day in the device's zone, or
    /// not at all when it is that time already.
    void SkipTo(DayOfWeek day, TimeSpan timeOfDay);

    bool Shows(const std::string& name) const;
    void Until(const std::string& name);
    void Gone(const std::string& name);

    /// Waits until it shows, has come to rest and is not covered.
    void Tap(const std::string& name);
    void TapAt(Vector2 point);
    void Drag(Vector2 from, Vector2 to);
    void PressKey(Key key);
    void Type(const std::string& text);

    /// Random taps, drags and back keys. Stops early if the game asks to quit.
    void Monkey(int steps);

    /// Sends the game to the background, or brings it back: both the focus and the pause change.
    void SetFocus(bool focused);

    /// Saves a PNG picture of the screen, making its folder if need be.
    virtual void Shot(const std::string& path) const;

    /// The exceptions that have reached the engine since the last call, each as "Type: message".
    std::vector<std::string> TakeUncaught();

    /// Throws `StepFailed` if there are any.
    void CheckUncaught();

    /// Makes every frame end in `CheckUncaught`.
    void StopAtUncaught() { _stopsAtUncaught = true; }

protected:
    virtual void RunFrame();

private:
    void DeliverInput();
    void MonkeyStep();

    std::unique_ptr<UncaughtRecorder> _uncaught;
    std::unique_ptr<Launch> _launch;
    Random _monkey{0};
    std::int64_t _frames = 0;
    bool _started = false;
    bool _stopsAtUncaught = false;
};

}
