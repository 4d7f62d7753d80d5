#pragma once

/// The frame clock, in seconds. It only moves between frames; the calendar is `DateTime`'s.
namespace Tumbletile::Time
{

/// The step of `OnFixedUpdate`.
constexpr float FixedDelta = 0.02f;

/// A longer frame counts as this long, so that a stall does not skip animations.
constexpr float MaxDelta = 1.0f / 3;

/// The length of this frame, multiplied by the scale.
float Delta();
float UnscaledDelta();

/// The sum of all deltas so far.
double Now();
double Unscaled();

/// The time since launch, with stalls counted in full.
double Realtime();

int FrameCount();

float Scale();
void SetScale(float scale);

/// Begins a frame. Only the world calls this.
void Advance(float seconds);

}
