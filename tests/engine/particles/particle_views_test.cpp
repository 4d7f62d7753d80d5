/*
 * Reads the middle pixel of the captured screen to tell whether the world's blue particle or the
 * red one of the UI is seen there.
 */
#include "engine/particles/particle_emitter.h"
#include "engine/render/camera.h"
#include "engine/render/screen_capture.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/ui/node.h"
#include "support/engine_test.h"

namespace Tumbletile
{
namespace
{

using ParticleViewsTest = EngineTest;

ParticleSettings Square(Color color, float size)
{
    // One particle with a lifetime far beyond the seconds that the test runs, so the square does
    // not vanish between two captures.
    return {.colors = {color}, .bursts = {{1}}, .lifetime = 100, .size = size};
}

Color Middle()
{
    const Bitmap screen = CaptureScreen();
    return screen.At(screen.width / 2, screen.height / 2);
}

TEST_F(ParticleViewsTest, DrawsInTheWorldAndInTheUiWhereItFollowsItsGroup)
{
    SceneObject::Create("Camera")->Add<Camera>();
    SceneObject::Create("Sparks")->Add<ParticleEmitter>(Square(Color::Blue(), 2));
    RunFrames();
    EXPECT_EQ(Middle(), Color::Blue());

    const Ui::Node panel = Ui::Node::Canvas("Canvas").Child();
    panel.Child().Add<ParticleEmitter>(Square(Color::Red(), 100));
    RunFrames();
    EXPECT_EQ(Middle(), Color::Red());

    Tweens::Fade(panel.Get<Ui::CanvasGroup>(), 0.5f, 0.1f);
    RunSeconds(0.2);
    // Half of the red is left over blue, so the group's alpha reaches the particle.
    EXPECT_NEAR(Middle().r, 0.5, 0.02);

    // Moved by 300, a square of size 100 no longer covers the middle.
    Tweens::AnchoredMoveX(panel, 300, 0.1f);
    EXPECT_TRUE(Tweens::IsTweening(panel.Object()));
    RunSeconds(0.2);
    EXPECT_EQ(Middle(), Color::Blue());
}

}
}
