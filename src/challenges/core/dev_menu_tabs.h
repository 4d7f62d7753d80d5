#pragma once

#include "engine/scene/component.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Tumbletile
{

namespace Ui
{
class Button;
class CanvasGroup;
}

/// The one button of a screen that shows and hides the buttons opening its debug menus, so that on a test device they
/// cover none of the screen's own buttons until a tester asks for them. It shows while one of its menus is on.
class DevMenuTabs final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Button> toggle;
        Ref<SceneObject> face;
    };

    explicit DevMenuTabs(Wiring wiring) : _ui(std::move(wiring)) {}

    /// The tab keeps to the shown or hidden state of the others.
    void Add(const Ref<SceneObject>& tab);

    bool TabsShown() const { return _shown; }
    void ShowTabs(bool shown);

    void OnCreate() override;
    void OnUpdate() override;

private:
    bool FaceOnScreen() const;

    Wiring _ui;
    std::vector<Ref<Ui::CanvasGroup>> _tabs;
    bool _shown = false;

    /// The world's revision after a look at the menus and the face that changed nothing.
    std::optional<std::uint64_t> _settledAt;
};

/// On a screen whose menus unfold from a part of it that comes and goes on its own, such as a page of the footer: that
/// part, which holds the screen's `DevMenuTabs`.
class DevMenuTabsPlace final : public Component
{
public:
    explicit DevMenuTabsPlace(Ref<SceneObject> place) : _place(std::move(place)) {}

    const Ref<SceneObject>& Place() const { return _place; }

private:
    Ref<SceneObject> _place;
};

}
