/*
 * Keeps one binding per animated target and aspect, with its value at rest. Follow points the
 * bindings at a clip's tracks, and Show then writes a value to each target that still exists,
 * blended from what was last shown.
 */
#include "engine/animation/pose.h"

#include <algorithm>

namespace Tumbletile
{

void Pose::Follow(const AnimationClip& clip)
{
    for (Binding& binding : _bindings)
        binding.isKeyed = false;

    for (const auto& track : clip.Tracks())
    {
        const auto known = std::ranges::find_if(_bindings, [&](const Binding& binding) {
            return binding.track->aspect == track.aspect &&
                   binding.track->property.target.IsSameAs(track.property.target);
        });
        if (known != _bindings.end())
        {
            // The rest value stays as first read; reading it now would take a half-played pose for
            // rest.
            known->track = &track;
            known->isKeyed = true;
        }
        else if (!track.property.target.IsGone())
        {
            const TweenValue rest = track.property.get();
            _bindings.push_back({.track = &track, .rest = rest, .shown = rest});
        }
    }

    for (Binding& binding : _bindings)
        binding.blendFrom = binding.shown;
}

void Pose::Show(float time, float blend)
{
    // By index, because switching an object on runs its hooks, which may start another clip.
    for (std::size_t index = 0; index < _bindings.size(); ++index)
    {
        Binding& binding = _bindings[index];
        const TweenValue goal = binding.isKeyed ? binding.track->Sample(time, binding.rest) : binding.rest;
        binding.shown = Blend(binding.blendFrom, goal, blend);
        // A hook run by set may grow _bindings, so the reference isn't used after that call.
        if (!binding.track->property.target.IsGone())
            binding.track->property.set(binding.shown);
    }
    // These are now back at rest, and a later Follow reads their rest value afresh.
    if (blend >= 1)
        std::erase_if(_bindings, [](const Binding& binding) { return !binding.isKeyed; });
}

void Pose::Release()
{
    for (Binding& binding : _bindings)
        binding.isKeyed = false;
    Show(0, 1);
}

}
