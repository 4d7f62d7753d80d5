/*
 * Keeps a reference to a label with an ordinary button, so callers can reach the text without
 * searching for it.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Tumbletile
{

/// A button that knows its label.
class ButtonWithText final : public Ui::Button
{
public:
    explicit ButtonWithText(Ref<Ui::Label> txt) : _txt(std::move(txt)) {}

    const Ref<Ui::Label>& Txt() const { return _txt; }

private:
    Ref<Ui::Label> _txt;
};

}
