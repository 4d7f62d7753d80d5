#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/node.h"
#include "engine/ui/selectable.h"

namespace Tumbletile::Kit
{

/// Raised for every click on a control of the kit, before the control acts on it. The game's audio listens here.
Event<>& OnAnyClick();

/// Sinks the face of the control on its object while that is pressed, and greys it while the control is switched off.
/// Add it before the control, so that it hears of a click before the control's listeners close the screen.
class PressFeedback final : public Component, public Ui::IClickHandler
{
public:
    explicit PressFeedback(Ref<SceneObject> face) : _face(std::move(face)) {}

    /// For a control that plays a sound of its own.
    void SetSilent(bool silent) { _isSilent = silent; }

    void OnCreate() override;
    void OnLateUpdate() override;
    void OnPointerClick(const Ui::PointerEvent& event) override;

private:
    void ShowState(Ui::SelectionState state, bool instant);

    Ref<SceneObject> _face;
    Ref<Ui::Selectable> _control;
    Tween _motion;
    bool _isSunk = false;
    bool _isGrey = false;
    bool _isSilent = false;
};

/// Makes `root` a control of type `Control` with feedback, and returns its face, which is for all that is to sink.
template <class Control>
Ui::Node MakePressable(Ui::Node root)
{
    // A low pivot makes the shrinking face go down as well as in.
    const Ui::Node face = root.Child("Face").Pivot({0.5f, 0.15f});
    root.TakeTaps().With<PressFeedback>(face.Object()).template With<Control>();
    return face;
}

}
