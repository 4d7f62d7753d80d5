#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <string>

namespace Tumbletile
{

namespace Ui
{
class Button;
class Dropdown;
class Image;
class Label;
class TextInput;
class Toggle;
}

/// One row of a debug page.
class Control : public Component
{
public:
    using Action = std::function<void()>;
    using TextGetter = std::function<std::string()>;

    void OnUpdate() override;

protected:
    /// Runs `refresh` in the first frame in which the row shows, and then at intervals of real time while it shows.
    void RefreshEvery(float seconds, Action refresh);

private:
    Action _refresh;
    float _waitTime = 0;
    float _timer = 0;
};

}
