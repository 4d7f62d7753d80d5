/*
 * Declares the language page, whose buttons move an index through either the whole Language
 * enumeration or a list taken from the settings.
 */
#pragma once

#include "debug/floating/debug_floating_page.h"
#include "engine/ui/node.h"
#include "platform/localization/language.h"

#include <vector>

namespace Tumbletile
{

/// The floating page that steps through the languages.
class DebugFloatingLanguage final : public DebugFloatingPage
{
public:
    /// Where the languages end when all are supported.
    static constexpr int LastOfAllLanguages = static_cast<int>(Language::ChineseTraditional);

    struct Wiring
    {
        DebugFloatingPage::Wiring page;
        Ref<Ui::Label> useOnlyEnglishText, supportAllLanguagesText, languageText;
        Ref<Ui::Button> nextLanguage, previousLanguage;
    };

    // The base is initialized first, so it copies wiring.page before the rest is moved into _ui.
    explicit DebugFloatingLanguage(Wiring wiring) : DebugFloatingPage(wiring.page), _ui(std::move(wiring)) {}

    void UpdateView() override;
    void ChangeLanguage(int step);

protected:
    void Setup() override;

private:
    void ShowLanguage() const;

    Wiring _ui;
    bool _useOnlyEnglish = false;
    bool _supportAllLanguages = false;
    // A Language value if all are supported, otherwise a place in _supportedLanguages, or -1 for a
    // language not listed there.
    int _currentLanguageIndex = 0;
    std::vector<Language> _supportedLanguages;
};

Ref<DebugFloatingLanguage> BuildDebugFloatingLanguage();

}
