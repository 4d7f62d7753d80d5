#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_damage.h"
#include "engine/render/software_backend.h"
#include "engine/render/sprite.h"

#include <benchmark/benchmark.h>

namespace Tumbletile
{
namespace
{

constexpr Vector2Int ScreenSize = {540, 960};

/// Draws the sprite over `area`, turned about its middle.
void AddTurned(DrawList& list, const Sprite& sprite, Rect area, float degrees, const Paint& paint = {})
{
    const Vector3 middle = {area.Center().x, area.Center().y, 0};
    list.SetTransform(Matrix::Compose(middle, Quaternion::Euler(0, 0, degrees), Vector3::One()));
    list.AddSprite(sprite, {-area.width / 2, -area.height / 2, area.width, area.height}, paint);
    list.SetTransform(Matrix::Identity());
}

/// A step of rays that turn behind a wheel, over a panel over the home screen, painted in software at 540x960 as a
/// window paints it: what the step changes, found and painted anew. The fortune wheel's panel takes such a step two or
/// three times a second while it waits for a spin.
void RaysBehindAWheel(benchmark::State& state)
{
    const Sprite home = Sprite::Load("backgrounds/home");
    const Sprite page = Sprite::Load("backgrounds/page");
    const Sprite rays = Sprite::Load("effects/rays");
    const Sprite rim = Sprite::Load("fortune_wheel/rim");
    const Sprite slice = Sprite::Load("fortune_wheel/slice");
    const Sprite hub = Sprite::Load("fortune_wheel/hub");
    const Sprite bulb = Sprite::Load("fortune_wheel/bulb");
    const Vector2 wheel = {270, 520};
    const auto draw = [&](DrawList& list, float degrees) {
        list.Begin(ScreenSize.ToFloat());
        list.AddSprite(home, {0, 0, 540, 960});
        list.AddRect({0, 0, 540, 960}, {Color(0, 0, 0, 0.6f)});
        list.AddSprite(page, {20, 120, 500, 760});
        AddTurned(list, rays, {wheel.x - 250, wheel.y - 250, 500, 500}, degrees, {Color(1, 0.89f, 0.48f)});
        list.AddSprite(rim, {wheel.x - 202.5f, wheel.y - 202.5f, 405, 405});
        for (int index = 0; index < 8; ++index)
            AddTurned(list, slice, {wheel.x - 40, wheel.y - 175, 80, 175}, 45.0f * index);
        list.AddSprite(hub, {wheel.x - 42.5f, wheel.y - 42.5f, 85, 85});
        for (int index = 0; index < 16; ++index)
        {
            const float angle = 2 * 3.14159265f * index / 16;
            const Vector2 place = wheel + Vector2{std::cos(angle), std::sin(angle)} * 189;
            list.AddSprite(bulb, {place.x - 11.5f, place.y - 11.5f, 23, 23});
        }
    };

    Atlas atlas;
    DrawList list{atlas};
    SoftwareBackend painter;
    ShownFrame shown;
    Bitmap screen = Bitmap::Blank(ScreenSize);
    float degrees = 0;
    double pixels = 0;
    const auto step = [&] {
        degrees += 14.4f;
        draw(list, degrees);
        const std::vector<RepaintedArea> repainted = painter.UpdatePages(atlas);
        const std::vector<Rect> areas = shown.Update(list, {}, ScreenSize, repainted, true, &painter);
        painter.PaintAreas(list, screen, areas);
        return areas;
    };
    // The first frames paint the whole screen, and then what lies under the rays comes to be known.
    for (int first = 0; first < 30; ++first)
        step();
    for ([[maybe_unused]] auto iteration : state)
    {
        for (const Rect area : step())
            pixels += area.width * area.height;
    }
    state.counters["pixels"] = benchmark::Counter(pixels, benchmark::Counter::kAvgIterations);
}

BENCHMARK(RaysBehindAWheel)->Unit(benchmark::kMillisecond);

}
}
