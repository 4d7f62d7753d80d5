/*
 * Works the engine frame by frame on a virtual clock. `Open` fixes the zone, the clock, the seeds
 * and the screen size before it makes the `Launch`; `Start` sets the program going, and
 * `RunFrames` refuses to run before that. The waiting steps and the input steps go through
 * `RunFrames`, so they share its clock and its check for uncaught exceptions.
 */
#include "drive/driver.h"

#include "drive/sight.h"
#include "drive/uncaught_recorder.h"
#include "engine/input/input_feed.h"
#include "engine/render/screen.h"
#include "engine/render/screen_capture.h"
#include "engine/scene/world.h"
#include "runtime/clock.h"
#include "runtime/format.h"
#include "runtime/jobs.h"

#include <cmath>
#include <filesystem>
#include <random>

namespace Tumbletile
{
namespace
{

constexpr PixelSize UsualScreen{.width = 540, .height = 960};
constexpr int DragFrames = 12;

/// Something that bobs for ever is tapped after this long all the same.
constexpr double LongestWaitForRest = 1.5;

// The small allowance absorbs rounding errors: a product a hair above 30 still gives 30 frames,
// while 0.51 seconds, or 30.6 frames, gives 31.
std::int64_t FramesIn(double seconds)
{
    return static_cast<std::int64_t>(std::ceil(seconds * Driver::FramesPerSecond - 0.001));
}

/// Counted from the start, so that sixty frames are exactly a second.
TimeSpan TimeOfFrame(std::int64_t frame)
{
    return TimeSpan(frame * TimeSpan::TicksPerSecond / Driver::FramesPerSecond);
}

[[noreturn]] void FailWithScreen(const std::string& reason)
{
    throw StepFailed(reason + "\n" + Sight::DescribeScreen());
}

}

DriverOptions::Machine DriverOptions::Machine::OfItsOwn()
{
    // Drawn apart from the seeded generators, which must give every run the same draws.
    std::random_device source;
    std::string name = "virtual-";
    for (int part = 0; part < 4; ++part)
        name += Format("{0:x8}", source());
    return {.name = name};
}

std::string DriverOptions::Machine::BootId() const
{
    return Format("{0}-{1}", name, boot);
}

Driver::Driver() : _uncaught(std::make_unique<UncaughtRecorder>()) {}

// Defined here because the header only declares `UncaughtRecorder`, and destroying the
// `unique_ptr` needs the whole type.
Driver::~Driver() = default;

void Driver::Open(const DriverOptions& options)
{
    if (IsOpen())
        throw InvalidOperationException("A process has only one launch");
    // `options.now` may be in local time, so the zone must be set before the clock takes it.
    if (!options.zone.empty())
        Clock::SetTimeZone(options.zone);
    Clock::UseVirtual(options.now);
    Clock::UseVirtualBoot(options.machine.BootId(), options.machine.sinceBoot);
    Random::Seed(options.seed);
    // The monkey has a generator of its own, so its draws do not depend on how many the game
    // makes.
    _monkey = Random(options.seed);
    const PixelSize size = Viewport::Within(options.launch.size.value_or(UsualScreen)).size;
    Screen::SetSize({size.width, size.height});
    _launch = std::make_unique<Launch>(options.launch);
}

void Driver::Start(const Startup& startup)
{
    _started = true;
    _launch->Start(startup);
}

void Driver::Quit()
{
    if (IsOpen() && !_launch->Quit())
        throw StepFailed("the preference store could not be written");
}

void Driver::RunFrames(int count)
{
    if (!_started)
        throw InvalidOperationException("Nothing has been launched yet");
    for (int i = 0; i < count; ++i)
    {
        Jobs::Settle();
        // The step is the difference between two times counted from the start, so what the integer
        // division drops does not add up over a long run.
        Clock::Advance(TimeOfFrame(_frames + 1) - TimeOfFrame(_frames));
        ++_frames;
        RunFrame();
        if (_stopsAtUncaught)
            CheckUncaught();
    }
}

void Driver::RunFrame()
{
    World::RunFrame(1.0f / FramesPerSecond);
}

void Driver::RunSeconds(double seconds)
{
    for (std::int64_t left = FramesIn(seconds); left > 0; --left)
        RunFrames();
}

void Driver::RunUntil(const std::function<bool()>& condition, const std::string& what, double seconds)
{
    if (!TryRunUntil(condition, seconds))
        FailWithScreen(Format("waited {0} seconds for {1}", seconds, what));
}

bool Driver::TryRunUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before each frame and once more after the last, so one second gives
    // up to 60 frames and 61 tests.
    for (std::int64_t left = FramesIn(seconds); !condition(); --left)
    {
        if (left <= 0)
            return false;
        RunFrames();
    }
    return true;
}

void Driver::Skip(double seconds)
{
    Clock::Skip(TimeSpan::FromSeconds(seconds));
}

void Driver::Pass(double seconds)
{
    Clock::Pass(TimeSpan::FromSeconds(seconds));
}

void Driver::SkipTo(DayOfWeek day, TimeSpan timeOfDay)
{
    const DateTime now = DateTime::Now();
    // Adding 7 keeps the remainder from going negative: from Wednesday to Monday is (1 - 3 + 7) %
    // 7 = 5 days. The same weekday gives 0, and if the time of day has passed already, the check
    // below moves on by a week.
    const int daysOn = (static_cast<int>(day) - static_cast<int>(now.DayOfWeek()) + 7) % 7;
    DateTime next = now.Date().AddDays(daysOn) + timeOfDay;
    if (next < now)
        next = next.AddDays(7);
    // Across a change of summer time the readings lie an hour further apart or nearer than the instants.
    Clock::Skip(next.ToUniversalTime() - now.ToUniversalTime());
}

bool Driver::Shows(const std::string& name) const
{
    return Sight::Shows(name);
}

void Driver::Until(const std::string& name)
{
    RunUntil([&] { return Shows(name); }, "'" + name + "' to show");
}

void Driver::Gone(const std::string& name)
{
    RunUntil([&] { return !Shows(name); }, "'" + name + "' to go");
}

void Driver::Tap(const std::string& name)
{
    std::optional<Vector2> point;
    std::int64_t framesInReach = 0;
    const auto isReady = [&] {
        // The first sighting has nothing to compare with, so a tap takes at least two glances, a
        // frame apart. Losing sight of the target starts the comparison afresh.
        const std::optional<Vector2> before = std::exchange(point, Sight::TapPoint(name));
        if (!point)
            return false;
        const bool atRest = before && (*point - *before).Length() < 0.5f;
        // Sightings that are not at rest are counted: `FramesIn(1.5)` is 90, so the 91st is tapped
        // even if the target still moves.
        return atRest || ++framesInReach > FramesIn(LongestWaitForRest);
    };
    if (!TryRunUntil(isReady, Patience))
        FailWithScreen("cannot tap '" + name + "': " + Sight::WhyOutOfReach(name));
    TapAt(*point);
}

void Driver::TapAt(Vector2 point)
{
    InputFeed::PressPointer(point);
    DeliverInput();
    InputFeed::ReleasePointer(point);
    DeliverInput();
}

void Driver::Drag(Vector2 from, Vector2 to)
{
    InputFeed::PressPointer(from);
    DeliverInput();
    for (int step = 1; step <= DragFrames; ++step)
    {
        // Without the cast this would be a division of whole numbers, which stays at 0 until the
        // last step. Step 6 of 12 lies halfway.
        InputFeed::MovePointer(from + (to - from) * (static_cast<float>(step) / DragFrames));
        DeliverInput();
    }
    InputFeed::ReleasePointer(to);
    DeliverInput();
}

void Driver::PressKey(Key key)
{
    InputFeed::PressKey(key);
    DeliverInput();
    InputFeed::ReleaseKey(key);
    DeliverInput();
}

void Driver::Type(const std::string& text)
{
    InputFeed::TypeText(text);
    DeliverInput();
}

void Driver::Monkey(int steps)
{
    for (int step = 0; step < steps; ++step)
    {
        MonkeyStep();
        RunFrames(_monkey.Next(1, FramesPerSecond / 3));
    }
}

void Driver::SetFocus(bool focused)
{
    if (focused)
        _launch->SetPaused(false);
    _launch->SetFocused(focused);
    _launch->SetPaused(!focused);
    RunFrames();
}

void Driver::Shot(const std::string& path) const
{
    // Made absolute first, since a bare file name has an empty parent path.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    CaptureScreen().SavePng(path);
}

std::vector<std::string> Driver::TakeUncaught()
{
    return _uncaught->Take();
}

void Driver::CheckUncaught()
{
    if (const auto errors = TakeUncaught(); !errors.empty())
        throw StepFailed("uncaught " + Join("\nuncaught ", errors));
}

void Driver::DeliverInput()
{
    RunFrames();
    RunUntil([] { return !InputFeed::HasPending(); }, "the input to be read");
}

void Driver::MonkeyStep()
{
    const auto anywhere = [this] { return Screen::Size() * Vector2{_monkey.NextFloat(), _monkey.NextFloat()}; };

    // Blind taps seldom hit a small button, so about half of all steps aim at one.
    const std::vector<Vector2> buttons = Sight::ButtonPoints();
    // Of 100 rolls, 5 press Escape, 10 drag, 45 tap a button and 40 tap anywhere. With no button
    // in sight, those 45 become blind taps too.
    const int roll = _monkey.Next(100);
    if (roll < 5)
    {
        PressKey(Key::Escape);
    }
    else if (roll < 15)
    {
        // Drawn in a statement of its own because the order in which arguments are evaluated is
        // not fixed, and the same seed must give the same drag.
        const Vector2 from = anywhere();
        Drag(from, anywhere());
    }
    else if (roll < 60 && !buttons.empty())
    {
        TapAt(buttons.at(_monkey.Next(static_cast<int>(buttons.size()))));
    }
    else
    {
        TapAt(anywhere());
    }
}

}
