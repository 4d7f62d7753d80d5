#pragma once

#include "device/service.h"

#include <functional>
#include <string>

namespace Tumbletile::Device
{

/// The system's own dialog boxes, above everything else. A callback may show the next one.
class NativeAlert : public Service<NativeAlert>
{
public:
    /// A button without a text is left out.
    struct Button
    {
        std::string text = {};
        std::function<void()> onClick = {};
    };

    struct Alert
    {
        std::string title;
        std::string message;
        Button positive;
        Button negative = {};
        Button neutral = {};
    };

    struct InputAlert
    {
        std::string title;
        std::string message;
        std::string hint;
        std::string positiveText;
        std::function<void(const std::string&)> onPositive;
        Button negative;
    };

    static std::unique_ptr<NativeAlert> MakeLocal();

    virtual void ShowAlert(Alert alert) = 0;
    virtual void ShowInput(InputAlert alert) = 0;

    /// Closes the last dialog, and calls none of its callbacks.
    virtual void CloseAlert() = 0;
};

}
