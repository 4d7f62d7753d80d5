/*
 * Keeps a key, an optional fallback and parameters, and renders them through two virtual methods
 * that read and write the widget's text. The setters and the language event all end in
 * OnLocalizationUpdate, which fetches the text afresh. UpdateParameters can instead format what
 * the widget already shows.
 */
#include "platform/localization/localized_rich_text.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "platform/localization/localization_controller.h"

namespace Tumbletile
{

ALocalizedTextBase::ALocalizedTextBase(std::string localizationKey, std::optional<std::string> fallbackValue,
                                       std::vector<std::string> parameters)
    : _localizationKey(std::move(localizationKey)),
      _fallbackValue(std::move(fallbackValue)),
      _parameters(std::move(parameters))
{
}

void ALocalizedTextBase::SetLocalizationKey(std::string newKey)
{
    _localizationKey = std::move(newKey);
    OnLocalizationUpdate();
}

void ALocalizedTextBase::SetLocalizationKey(std::string newKey, std::string fallbackValue)
{
    _fallbackValue = std::move(fallbackValue);
    SetLocalizationKey(std::move(newKey));
}

void ALocalizedTextBase::SetLocalizationKey(std::string newKey, std::string fallbackValue,
                                            std::vector<std::string> parameters)
{
    // Each longer form stores its extra value before passing on to the shorter one, so the single
    // render at the end sees all of them.
    _parameters = std::move(parameters);
    SetLocalizationKey(std::move(newKey), std::move(fallbackValue));
}

void ALocalizedTextBase::UpdateParameters(std::vector<std::string> parameters, bool alsoFetchLocalization)
{
    _parameters = std::move(parameters);
    if (alsoFetchLocalization)
    {
        OnLocalizationUpdate();
        return;
    }
    // This uses up the placeholders. "Level {0}" with "7" becomes "Level 7", and a second call
    // without fetching finds no {0} left to fill.
    const std::vector<FormatArgument> arguments(_parameters.begin(), _parameters.end());
    UpdateComponentText(FormatList(ComponentText(), arguments.data(), arguments.size()));
}

std::optional<std::string> ALocalizedTextBase::GetLocalizedValue() const
{
    // Without this check a missing key with no fallback would go on to Get with an empty fallback,
    // and the widget would lose its present text.
    if (!_fallbackValue && !LocalizationController::GetValueFromDictionary(_localizationKey))
        return std::nullopt;
    return LocalizationController::Get(_localizationKey, _fallbackValue.value_or(""), _parameters);
}

void ALocalizedTextBase::OnLocalizationUpdate()
{
    if (auto text = GetLocalizedValue())
        UpdateComponentText(std::move(*text));
}

std::string LocalizedRichText::ComponentText() const
{
    return Owner()->Get<Ui::Label>()->Text();
}

void LocalizedRichText::UpdateComponentText(std::string localizedText)
{
    Owner()->Get<Ui::Label>()->SetText(std::move(localizedText));
}

}
