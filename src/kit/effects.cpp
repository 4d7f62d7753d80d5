#include "kit/effects.h"

#include "engine/particles/particle_emitter.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "kit/canvases.h"
#include "kit/pictures.h"

#include <algorithm>
#include <cmath>

namespace Tumbletile::Kit
{
namespace
{

/// Turns its object clockwise, for ever.
class Turning final : public Component
{
public:
    explicit Turning(float degreesPerSecond) : _speed(degreesPerSecond) {}

    void OnUpdate() override
    {
        _degrees = std::fmod(_degrees + _speed * Time::UnscaledDelta(), 360.0f);
        Owner()->SetLocalEulerAngles({0, 0, -_degrees});
    }

private:
    float _speed;
    float _degrees = 0;
};

/// Turns its object clockwise for a while whenever it shows, then slows to a stop, so that a screen that nobody
/// touches comes to rest too: turning, it changes the picture in every frame.
class TurningAWhile final : public Component
{
public:
    static constexpr double TurningSeconds = 8;
    static constexpr double SlowingSeconds = 2;

    explicit TurningAWhile(float degreesPerSecond) : _speed(degreesPerSecond) {}

    void OnEnable() override
    {
        _shownAt = Time::Unscaled();
        _degreesWhenShown = _degrees;
    }

    void OnUpdate() override
    {
        if (_shownAt < 0)
            return;
        const double since = Time::Unscaled() - _shownAt;
        const double slowing = std::clamp(since - TurningSeconds, 0.0, SlowingSeconds);
        // The speed falls evenly to nothing over the slowing seconds.
        const double turned =
            _speed * (std::min(since, TurningSeconds) + slowing - slowing * slowing / (2 * SlowingSeconds));
        _degrees = static_cast<float>(std::fmod(_degreesWhenShown + turned, 360.0));
        Owner()->SetLocalEulerAngles({0, 0, -_degrees});
        if (slowing >= SlowingSeconds)
            _shownAt = -1;
    }

private:
    float _speed;
    float _degrees = 0;
    float _degreesWhenShown = 0;
    double _shownAt = -1;
};

/// Swells and shrinks its object a few times whenever it shows, and then rests, so that a screen that nobody touches
/// comes to rest too.
class Breathing final : public Component
{
public:
    explicit Breathing(float amount) : _amount(amount) {}

    void OnEnable() override
    {
        // Switched off and on again within one frame, as a column does with its buttons when it sorts them, it did not
        // leave the screen, and breathing anew would wake a screen at rest: the home screen sorts its columns at every
        // full hour. When it sorts them on coming back, the dot shows anew.
        if (_hiddenInFrame != Time::FrameCount() || _unseenSinceBreath)
        {
            _start = Time::Unscaled();
            _unseenSinceBreath = false;
        }
    }

    void OnDisable() override { _hiddenInFrame = Time::FrameCount(); }

    void OnUpdate() override
    {
        constexpr double RadiansPerSecond = 4.5;
        constexpr double Breaths = 3;
        if (!InSight())
            _unseenSinceBreath = true;
        if (_start < 0)
            return;
        const double angle = (Time::Unscaled() - _start) * RadiansPerSecond;
        const bool done = angle >= Breaths * 2 * Math::Pi;
        Owner()->SetLocalScale(done ? 1 : 1 + _amount * static_cast<float>(std::sin(angle)));
        if (done)
            _start = -1;
    }

private:
    /// Whether every canvas above it is on.
    bool InSight() const
    {
        for (Ref<Ui::Canvas> canvas = Owner()->GetInParent<Ui::Canvas>(); canvas;)
        {
            if (!canvas->Enabled())
                return false;
            const Ref<SceneObject> above = canvas->Owner()->Parent();
            canvas = above ? above->GetInParent<Ui::Canvas>() : Ref<Ui::Canvas>();
        }
        return true;
    }

    float _amount;
    double _start = -1;
    int _hiddenInFrame = -1;
    bool _unseenSinceBreath = false;
};

ParticleSettings Confetti()
{
    return {
        .sprites = {Sprite::Load("effects/confetti")},
        .colors = {ShadesOf(Tone::Go).top, ShadesOf(Tone::Calm).top, ShadesOf(Tone::Gold).top,
                   ShadesOf(Tone::Danger).top},
        .size = {24, 38},
        .rotation = {0, 360},
        .spin = {-200, 200},
        .flutter = {180, 540},
        .unscaledTime = true,
    };
}

Ui::Node Emitter(Ui::Node parent, std::string name, Vector2 anchor, ParticleSettings settings)
{
    return parent.Child(std::move(name)).IgnoreLayout().Size(0).At(anchor).With<ParticleEmitter>(std::move(settings));
}

}

Ui::Node Spinner(Ui::Node parent, float size, Color color)
{
    return Icon(parent, "effects/spinner", size).Named("Spinner").Tint(color).With<Turning>(300.0f);
}

Ui::Node Rays(Ui::Node parent, float size, Color color)
{
    return StillRays(parent, size, color).With<TurningAWhile>(18.0f);
}

Ui::Node StillRays(Ui::Node parent, float size, Color color)
{
    return Icon(parent, "effects/rays", size).Named("Rays").IgnoreLayout().Tint(color);
}

Ui::Node Glow(Ui::Node parent, float size, Color color)
{
    return Icon(parent, "effects/glow", size).Named("Glow").IgnoreLayout().Tint(color);
}

Ui::Node ConfettiRain(Ui::Node parent)
{
    ParticleSettings rain = Confetti();
    rain.rate = 22;
    rain.loop = true;
    rain.area = {1440, 0};
    rain.direction = {255, 285};
    rain.speed = {280, 520};
    rain.lifetime = {2.5f, 4};
    return Emitter(parent, "ConfettiRain", Ui::Anchor::Top, std::move(rain)).Offset({0, 30});
}

Ui::Node ConfettiBurst(Ui::Node parent)
{
    ParticleSettings burst = Confetti();
    burst.bursts = {{.count = 80}};
    burst.direction = {30, 150};
    burst.speed = {600, 2000};
    burst.gravity = {0, -1100};
    burst.drag = 2;
    burst.lifetime = {1.6f, 2.6f};
    return Emitter(parent, "ConfettiBurst", Ui::Anchor::Center, std::move(burst));
}

Ui::Node Sparkles(Ui::Node parent, Vector2 area)
{
    return Emitter(parent, "Sparkles", Ui::Anchor::Center,
                   {
                       .sprites = {Sprite::Load("effects/sparkle")},
                       .colors = {Color::White(), Palette::Sunlight},
                       .rate = 6,
                       .duration = 8,
                       .area = area,
                       .lifetime = {0.6f, 1.1f},
                       .size = {40, 80},
                       .spin = {-60, 60},
                       .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}},
                       .unscaledTime = true,
                   });
}

Ui::Node Pulse(Ui::Node node, float amount)
{
    return node.With<Breathing>(amount);
}

Ui::Node BusyOverlay(Ui::Node parent)
{
    const Ui::Node overlay = Dim(parent).Named("BusyOverlay");
    Spinner(overlay, 180);
    return overlay;
}

}
