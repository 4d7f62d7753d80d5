#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <string>
#include <vector>

namespace Tumbletile
{

namespace Ui
{
class Node;
}

/// A bare modal dialog for tools. It needs no template: it is drawn anew from its values whenever they or the screen
/// change. It does not survive a scene load.
class EditorUiDialog : public Component
{
public:
    using Actions = std::vector<std::function<void()>>;

    /// Makes the dialog when there is none.
    static Ref<EditorUiDialog> Instance();
    static Ref<EditorUiDialog> Create();

    /// Each action belongs to the button of the same index. A button without one only closes the dialog.
    static void Alert(std::string title, std::string message, std::vector<std::string> buttonList,
                      Actions actionList = {});

    void Close();

    /// In screen pixels.
    float GetWindowWidth() const;
    float GetWindowHeight() const;

    void OnCreate() override;

protected:
    /// Fills the window, which is a column.
    virtual void OnGUIWindow(const Ui::Node& window);

    // Each block is as wide as `widthFactor` of the screen, and at most `maxWidth` pixels.
    void DrawTitle(const Ui::Node& window, float widthFactor, float maxWidth) const;
    void DrawMessage(const Ui::Node& window, float widthFactor, float maxWidth) const;
    void DrawButtons(const Ui::Node& window, float widthFactor, float maxWidth);

private:
    void Redraw();
    void Press(std::size_t index);
    float ToUnits(float pixels) const;
    float BlockWidth(float widthFactor, float maxWidth) const;
    float FontSize() const;

    std::string _title;
    std::string _message;
    std::vector<std::string> _buttonList;
    Actions _actionList;
    Ref<SceneObject> _window;
};

}
