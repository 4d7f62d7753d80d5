/*
 * Lets a caption change for a while and then return to its default. Both setters call Initialize
 * before they touch the label, so a temporary text is never stored as the default.
 */
#include "scenes/play_button/play_button_text.h"

#include "metagame/hub/data_manager.h"
#include "platform/localization/localized_rich_text.h"
#include "runtime/format.h"

namespace Tumbletile
{

void PlayButtonText::Initialize()
{
    if (std::exchange(_initialized, true))
        return;
    _defaultLocalizationKey = _playButtonLocalizedText->LocalizationKey();
    _defaultFallbackValue = _playButtonLocalizedText->FallbackValue().value_or("");
}

void PlayButtonText::SetDefaultLocalizedText()
{
    Initialize();
    // Passes no parameters, so a caption with a number needs UpdateText afterwards, as
    // ShowLevelText does.
    _playButtonLocalizedText->SetLocalizationKey(_defaultLocalizationKey, _defaultFallbackValue);
}

void PlayButtonText::UpdateLocalizedText(std::string key, std::string fallback, std::vector<std::string> parameters)
{
    Initialize();
    _playButtonLocalizedText->SetLocalizationKey(std::move(key), std::move(fallback), std::move(parameters));
}

void PlayButtonTextWithLevelNo::UpdateText()
{
    // The fallback keeps its placeholder, so that every later number finds it too.
    _playButtonLocalizedText->UpdateParameters({ToText(DataManager::Get()->GlobalLevelIndex())});
}

}
