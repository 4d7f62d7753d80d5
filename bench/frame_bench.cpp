/*
 * Measures the processor's work for one frame: a world update and the building of its draw list,
 * for 300 and for 3000 tiles. `Frame` puts a camera, the pile and the HUD under one root, runs a
 * frame untimed, and then times the rest. The counters come from one more frame after the timing,
 * and the root is destroyed at the end so that the next run starts without these objects.
 */
#include "engine/render/camera.h"
#include "engine/render/frame_builder.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/node.h"
#include "runtime/random.h"

#include <benchmark/benchmark.h>

namespace Tumbletile
{
namespace
{

constexpr float FrameSeconds = 1.0f / 60;

/// Circles round the place where it started, turning as it goes.
class Tumbler : public Component
{
public:
    // Random phases keep the tiles out of step with each other. The range is a little less than a
    // full turn of 2π.
    explicit Tumbler(Vector3 home) : _home(home), _phase(Random::Range(0.0f, 6.0f)) {}

    void OnUpdate() override
    {
        _phase += Time::Delta();
        // The phase is in radians here and scaled to degrees below, so a tile turns by 40 degrees
        // for each radian of its circle, whose radius is 0.3.
        Owner()->SetLocalPosition(_home + Vector3{std::cos(_phase), std::sin(_phase), 0} * 0.3f);
        Owner()->SetLocalEulerAngles({0, 0, _phase * 40});
    }

private:
    Vector3 _home;
    float _phase;
};

std::vector<Sprite> TileFaces()
{
    std::vector<Sprite> faces;
    for (const char* picture : {"🍎", "🍋", "🍇", "🥕", "🌻", "🐞", "🐳", "🦊", "🎈", "🚗", "⚽", "🍩"})
    {
        const SpriteLayer tile{.sprite = Sprite::Load("tile")};
        const SpriteLayer face{.sprite = Sprite::Emoji(picture), .area = {12, 16, 56, 56}};
        faces.push_back(Sprite::Compose({80, 80}, {tile, face}));
    }
    return faces;
}

void AddPile(const Ref<SceneObject>& root, int count)
{
    // The faces are composed once and shared, so a larger pile adds objects but no new pictures.
    const std::vector<Sprite> faces = TileFaces();
    for (int i = 0; i < count; ++i)
    {
        const auto tile = SceneObject::Create("Tile", root);
        tile->Add<SpriteRenderer>(Random::Pick(faces));
        tile->Add<Tumbler>(Vector3{Random::Range(-2.0f, 2.0f), Random::Range(-3.0f, 3.0f), Random::Value()});
    }
}

/// Returns the timer's label.
Ref<Ui::Label> AddHud(const Ref<SceneObject>& root)
{
    const Ui::Node canvas = Ui::Node::Canvas("Hud", 0, root);
    for (const Ui::Edge edge : {Ui::Edge::Top, Ui::Edge::Bottom})
    {
        const Ui::Node row = canvas.Row({.spacing = 20}).Dock(edge, 180);
        for (int i = 1; i <= 6; ++i)
            row.Icon(Sprite::Load("icons/coin"), 140).Label(std::to_string(i * 3));
    }
    return canvas.Label("0").Size(300, 100).At(Ui::Anchor::Top, {0, -200});
}

/// One update and one draw list for that many moving, rotated tiles under a HUD.
void Frame(benchmark::State& state)
{
    const auto root = SceneObject::Create("Bench");
    SceneObject::Create("Camera", root)->Add<Camera>();
    AddPile(root, static_cast<int>(state.range(0)));
    const Ref<Ui::Label> timer = AddHud(root);

    FrameBuilder builder;
    const auto runFrame = [&]() -> const DrawList& {
        // The text differs only when the whole second does, so most frames set the same label
        // again, as a game's timer would.
        timer->SetText(std::to_string(static_cast<int>(Time::Now()) % 300));
        World::RunFrame(FrameSeconds);
        return builder.Build();
    };
    // What is done only on first use, such as loading pictures, falls in this frame and stays out
    // of the measurement.
    runFrame();
    for ([[maybe_unused]] auto iteration : state)
        runFrame();

    const DrawList& list = runFrame();
    state.counters["draw_calls"] = static_cast<double>(list.Batches().size());
    // Three indices make one triangle.
    state.counters["triangles"] = static_cast<double>(list.Indices().size()) / 3;
    root->DestroyNow();
}

BENCHMARK(Frame)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

}
}
