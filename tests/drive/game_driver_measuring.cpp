/*
 * Measures and checks a running game and shows it in a window. Every frame passes through
 * `RunFrame`, which times it if there is a meter and refreshes the window when its turn has come.
 * `Figures` and `CheckClean` report on processor time, memory, the log and the journal.
 */
#include "device/journal.h"
#include "drive/frame_meter.h"
#include "drive/game_driver.h"
#include "engine/host/window.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "engine/storage/data_folder.h"
#include "runtime/format.h"
#include "runtime/strings.h"

#include <unistd.h>

#include <cctype>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Tumbletile
{
namespace
{

double ResidentMegabytes()
{
    double allPages = 0;
    double residentPages = 0;
    // The first two numbers are counts of pages: 25,600 resident pages of 4,096 bytes are 100 MB.
    // If the file cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

std::vector<std::string> LoggedErrors()
{
    std::vector<std::string> errors;
    // Joined in this order, lines at the start of `game.log` can still belong to the last record
    // of `game.log.1`. A missing file counts as empty.
    std::istringstream log(DataFolder::Read("game.log.1").value_or("") + DataFolder::Read("game.log").value_or(""));
    bool inError = false;
    for (std::string line; std::getline(log, line);)
    {
        // A record begins with its date and time; the lines of a message that runs on, such as a report's message
        // and cause, belong to the record before them.
        const std::size_t tagAt = line.find(' ', line.find(' ') + 1);
        // In "2026-03-04 10:00:00 error: x" the second space is at index 19, which is where the
        // tag " error: " begins with its own space.
        const bool record = tagAt != std::string::npos && line.size() > 4 && line[4] == '-' &&
                            std::isdigit(static_cast<unsigned char>(line[0]));
        if (!record)
        {
            if (inError)
                errors.back().append("\n").append(line);
            continue;
        }
        inError = false;
        for (const char* tag : {" assert: ", " error: ", " exception: "})
        {
            // The tag follows the date and the time.
            if (line.find(tag) == tagAt && Strings::Contains(line, tag))
            {
                errors.push_back(line);
                inError = true;
            }
        }
    }
    return errors;
}

}

void GameDriver::CheckClean() const
{
    std::vector<std::string> complaints = LoggedErrors();
    for (const Json& report : Device::Journal::Read("crash_reports"))
    {
        if (report["kind"].AsString() == "non_fatal")
            complaints.push_back(report.ToString());
    }
    // Both sources are gathered before this throws, so one failure lists the complaints of both.
    if (!complaints.empty())
        throw StepFailed(Join("\n", complaints));
}

void GameDriver::StartMeter()
{
    _meter = std::make_shared<FrameMeter>();
}

std::string GameDriver::Figures()
{
    const double processorSeconds = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    std::string figures = Format("{0:0} game seconds in {1:0.0} processor seconds, {2:0.0} MB resident\n",
                                 Time::Unscaled(), processorSeconds, ResidentMegabytes());
    if (_meter)
        figures += _meter->TakeReport() + "\n";
    return figures;
}

void GameDriver::Watch(int framesPerPicture)
{
    if (!_window)
        _window = std::make_shared<Window>(PixelSize{Screen::Width(), Screen::Height()});
    _framesPerPicture = framesPerPicture;
}

void GameDriver::Shot(const std::string& path) const
{
    if (!_window)
        return Driver::Shot(path);
    // Large pictures are painted on other threads, and show as drafts until then.
    constexpr int Tries = 500;
    _window->Refresh();
    // At most 500 waits of 10 milliseconds, some 5 seconds in all; after that the picture is saved
    // as it is. No game frames run meanwhile.
    for (int tries = 0; tries < Tries && _window->IsSettling(); ++tries)
    {
        usleep(10'000);
        _window->Refresh();
    }
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    _window->ReadScreen().SavePng(path);
}

void GameDriver::RunFrame()
{
    if (_meter)
        _meter->Measure([this] { Driver::RunFrame(); });
    else
        Driver::RunFrame();

    // Stands outside the measured part, so showing a picture adds nothing to the frame's cost.
    // With 3 frames per picture, frames 3, 6 and 9 are shown.
    if (_window && ++_framesSincePicture >= _framesPerPicture)
    {
        _framesSincePicture = 0;
        _window->Refresh();
    }
}

}
