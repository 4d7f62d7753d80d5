#pragma once

#include "drive/driver.h"
#include "drive/puzzle_player.h"

namespace Tumbletile
{

class FrameMeter;
class Window;

/// The driver with the whole game under it. Verbs that know the game's screens and services belong here.
class GameDriver : public Driver
{
public:
    /// What the launch will use. Change them before it.
    DriverOptions& Options() { return _options; }

    /// Opens the preference store, unless it is open, so that it can be filled before the game starts.
    void OpenData();

    /// Starts the game, unless it is running, and runs its first frame.
    void LaunchGame();

    /// Changes a fact or fault of the device, as in device.json. The value is JSON, or else plain text.
    void SetDevice(const std::string& key, const std::string& value);

    /// Moves the device to another time zone, for the rest of this launch and the launches after it, as a flight does.
    void SetZone(const std::string& zone);

    /// How many times as long the player takes over each tile from now on. An ordinary person has about 2.
    void SetSlowness(double slowness) { _slowness = slowness; }

    /// From any screen, plays until that many more levels are won: it follows tutorials, closes popups, retries, and
    /// waits for lives.
    void Play(int levels);

    /// Opens a level if none is open, and taps until the bar is full.
    void Lose();

    /// Reaches the home screen with nothing over it. A level that is open is given up.
    void GoHome();

    /// From the home screen, starts the renovation from its invitation and claims the room's start step, past the
    /// rules that open then.
    void StartRenovation();

    /// Gets through the screens and plays levels with that aim until the condition holds. `what` names it in a failure.
    void PlayUntil(const std::function<bool()>& condition, const std::string& what,
                   PuzzlePlayer::Aim aim = PuzzlePlayer::Aim::Win);

    /// Throws `StepFailed` if the log holds an error, or the journal a non-fatal report.
    void CheckClean() const;

    /// Times every frame from now on.
    void StartMeter();

    /// The time and the memory that this launch has taken, and what the meter has found since the last call.
    std::string Figures();

    /// Shows one in so many frames in a real window, which takes no input.
    void Watch(int framesPerPicture);

    /// With a window, saves what the window shows, once its pictures are sharp: so the tour compares the ways of
    /// drawing.
    void Shot(const std::string& path) const override;

protected:
    void RunFrame() override;

private:
    /// Makes a move in the level whenever `tapButton` finds nothing to tap.
    void Proceed(const std::function<bool()>& condition, const std::string& what,
                 const std::function<bool()>& tapButton, PuzzlePlayer::Aim aim);

    DriverOptions _options;
    double _slowness = 1;
    std::shared_ptr<FrameMeter> _meter;
    std::shared_ptr<Window> _window;
    int _framesPerPicture = 1;
    int _framesSincePicture = 0;
};

}
