#pragma once

#include "debug/console/debug_log_entry.h"
#include "engine/scene/component.h"

namespace Tumbletile
{

class InGameDebugLogManagerCustom;

namespace Ui
{
class Button;
class Label;
}

/// One row of the console's window: a line of the log, its trace when unfolded, and the buttons that suppress its
/// popup and mail it to the testers.
class InGameDebugLogItemCustom final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Label> header;
        Ref<Ui::Label> message;
        Ref<Ui::Label> trace;
        Ref<Ui::Button> expandButton;
        Ref<Ui::Label> expandText;
        Ref<Ui::Button> suppressPopupTransform;
        Ref<Ui::Label> suppressPopupText;
        Ref<Ui::Button> mailButton;
    };

    explicit InGameDebugLogItemCustom(Wiring wiring) : _ui(std::move(wiring)) {}

    void OnCreate() override;

    void SetContent(const DebugLogEntry& entry, DateTime timestamp, std::size_t entryIndex, bool isExpanded);
    void CheckSuppressionParameters(const DebugLogEntry& entry);
    /// What the row's copy would take: the line and its trace.
    std::string CopyText() const;
    /// Opens the mail program with the row, unless it is empty.
    void EmailTo() const;

    std::function<void(std::size_t entryIndex)> onExpandToggled;

private:
    Wiring _ui;
    Ref<InGameDebugLogManagerCustom> debugLogManager;
    DebugLogEntry _entry;
    std::size_t _entryIndex = 0;
};

}
