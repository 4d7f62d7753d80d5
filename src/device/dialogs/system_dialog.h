#pragma once

#include "kit/dialog.h"

namespace Tumbletile::Device
{

/// A dialog of the device and not of the game: it has a canvas of its own above the game's, and outlives the scenes.
class SystemDialog
{
public:
    SystemDialog(const std::string& name, const Kit::Text& title, const Kit::Text& message);

    Ui::Node Body() const { return _parts.body; }
    bool IsOpen() const { return _canvas && _canvas->ActiveSelf(); }

    /// Adds a button that closes the dialog and then calls back.
    Ui::Node AddButton(const std::string& name, Tone tone, const Kit::Text& text, std::function<void()> onClick) const;
    void Close() const;

private:
    Ui::Node _canvas;
    Kit::DialogParts _parts;
};

}
