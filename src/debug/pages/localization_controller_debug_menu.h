#pragma once

#include "debug/menu/debug_menu_page.h"

namespace Tumbletile
{

/// Chooses the language, and lists all of its texts in groups, by the first word of their keys.
class LocalizationControllerDebugMenu final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Localization"; }

    void OnStart() override;

private:
    void AddLanguageChooser();
    void OnLocalizationUpdate();

    std::vector<Ref<TextControl>> _currentLocalizationView;
};

}
