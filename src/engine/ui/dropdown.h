#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/selectable.h"

#include <string>
#include <vector>

namespace Tumbletile::Ui
{

class Label;
class Node;

/// How the open list of a drop-down looks. Its rows are written like the caption.
struct DropdownLook
{
    Sprite background = {};
    Color backgroundColor = Color::White();
    Color chosenColor = Color::Hex(0x62C4FF, 0.45f);
    float rowHeight = 96;
    float padding = 12;
};

/// One choice out of a list of texts, which opens over everything at a click.
class Dropdown : public Selectable, public IClickHandler
{
public:
    struct Wiring
    {
        Ref<Label> caption;
        std::vector<std::string> options = {};
        DropdownLook look = {};
    };

    Event<int> OnValueChanged;

    explicit Dropdown(Wiring wiring);

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);

    /// The index of the chosen option. One outside the list counts as the nearest inside.
    int Value() const { return _value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsOpen() const { return static_cast<bool>(_list); }
    void Open();
    void Close();

    void OnAttach() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent&) override { Open(); }

private:
    void PlacePanel(const Node& panel) const;
    void AddRow(const Node& rows, int index);

    Ref<Label> _caption;
    std::vector<std::string> _options;
    DropdownLook _look;
    Ref<SceneObject> _list;
    int _value = 0;
};

}
