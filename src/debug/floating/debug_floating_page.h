#pragma once

#include "debug/debug_canvas_order.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "kit/canvases.h"
#include "metagame/config/game_features.h"
#include "ui_toolkit/helpers/component_reference_behaviour.h"

namespace Tumbletile
{

class DraggableButton;

/// Base of the debug panels that float over the game behind a draggable button, each on a canvas of its own. On a test
/// device a page survives scene loads; on any other it removes itself when it is created.
class DebugFloatingPage : public ComponentReferenceBehaviour<Ui::Canvas>
{
public:
    /// Under the debug menu and over the game (DebugCanvasOrder).
    static constexpr int SortingOrder = Kit::OrderOf(Kit::Layer::SystemDialogs) + DebugCanvasOrder::FloatingPages;

    struct Wiring
    {
        /// The panel that opens and closes.
        Ref<Ui::RectTransform> content;
        /// The scroll view inside it, whose height follows its rows up to the lower edge of the screen.
        Ref<Ui::RectTransform> list;
        Ref<DraggableButton> openCloseButton;
    };

    explicit DebugFloatingPage(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Hangs the rectangle from a top corner of its parent.
    static void ChangeAnchorPosition(Ui::RectTransform& rect, bool right);

    const Ref<Ui::Canvas>& ParentCanvas() const { return ReferenceComponent(); }
    bool IsOpen() const { return _isOpen; }
    void OpenClose();
    /// Shows or hides the button and the panel together.
    void SetVisible(bool visible);
    /// Lays the panel out again after rows have come or gone, keeping it above the lower edge of the screen.
    void FitToScreen() const;

    void OnCreate() override;

protected:
    /// Builds the page, once.
    virtual void Setup() = 0;
    /// Called whenever the panel opens.
    virtual void UpdateView() = 0;
    virtual void OnShow() {}
    virtual void OnHide() {}

    const Ref<SceneObject>& Content() const;
    MonetizationStrategy Strategy() const { return _strategy; }

private:
    void Open();
    void Close();
    Tween ScaleContent(float scale);

    Wiring _wiring;
    Tween _scaling;
    MonetizationStrategy _strategy = MonetizationStrategy::IAP;
    bool _isOpen = false;
};

}
