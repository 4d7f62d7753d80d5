#pragma once

#include <functional>

namespace Tumbletile::Device
{

/// Runs a service's answer on the main thread in a later frame, once `seconds` of unscaled time have passed. Answers
/// that fall due together run in the order in which they were asked for. Callable from any thread.
void Later(std::function<void()> answer, float seconds = 0);

/// The same, but the answer runs on a worker thread, as those of many of a phone's services do. Such answers run one
/// at a time and in order; under the driver they have finished before the next frame.
void LaterOnWorker(std::function<void()> answer, float seconds = 0);

}
