/*
 * Declares a row that joins a label and a toggle to one language, which it receives after it has
 * been built.
 */
#pragma once

#include "engine/ui/node.h"
#include "engine/ui/toggle.h"
#include "platform/localization/language.h"

namespace Tumbletile
{

/// One language of the list, under its own name for itself.
class SettingsLanguageEntryView final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Label> titleText;
        Ref<Ui::Toggle> toggle;
    };

    explicit SettingsLanguageEntryView(Wiring wiring) : _ui(std::move(wiring)) {}

    // Meant to be called once for each view, since every call adds another listener to the toggle.
    void Initialize(Language language, bool isOn, std::function<void(Language)> onLanguageChange,
                    Ref<Ui::ToggleGroup> toggleGroup) const;

private:
    Wiring _ui;
};

Ref<SettingsLanguageEntryView> BuildLanguageEntryView(Ui::Node parent);

}
