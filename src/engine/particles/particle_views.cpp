/*
 * Puts an emitter on the screen through one of two adapters, which hold a reference to it and
 * forward their draw calls while that reference is set. The choice is made once, when the view is
 * added, so a rectangle added to the object later does not switch it.
 */
#include "engine/particles/particle_views.h"

#include "engine/particles/particle_emitter.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Tumbletile
{
namespace
{

class ParticleRenderer final : public Renderer
{
public:
    explicit ParticleRenderer(Ref<ParticleEmitter> emitter) : _emitter(std::move(emitter)) {}

    void Draw(DrawList& list) override
    {
        if (_emitter)
            _emitter->Draw(list, {});
    }

private:
    Ref<ParticleEmitter> _emitter;
};

class ParticleGraphic final : public Ui::Graphic
{
public:
    explicit ParticleGraphic(Ref<ParticleEmitter> emitter) : _emitter(std::move(emitter)) { SetRaycastTarget(false); }

    void Draw(DrawList& list, const Paint& inherited) override
    {
        // Inherited tint and the graphic's own colour multiply; the world renderer passes a
        // default paint instead.
        if (_emitter)
            _emitter->Draw(list, {.tint = inherited.tint * GetColor(), .grey = inherited.grey});
    }

private:
    Ref<ParticleEmitter> _emitter;
};

}

void AddParticleView(ParticleEmitter& emitter)
{
    SceneObject& object = *emitter.Owner();
    if (object.Get<Ui::RectTransform>())
        object.Add<ParticleGraphic>(emitter);
    else
        object.Add<ParticleRenderer>(emitter);
}

}
