#pragma once

#include "debug/menu/debug_menu_page.h"

namespace Tumbletile
{

/// Shows and mails the AI log of this round or of the one before.
class AiLoggerDebugPage final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Ai Logger"; }

    void OnCreate() override;
    void OnEnable() override { UpdateLogView(); }

private:
    void UpdateLogView();
    void ToggleRound();
    void SaveLogs() const;
    std::string ShownLogs() const;

    Ref<TextControl> _logControl;
    Ref<ButtonControl> _toggleRoundButton;
    bool _onCurrentRound = true;
};

}
