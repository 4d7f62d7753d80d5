#pragma once

#include "foundation/localization/localization_string.h"
#include "platform/localization/localized_image.h"

namespace Tumbletile
{

/// Like `ALocalizedComponent`, but from its first frame on it follows the language even while it is disabled.
class LocalizationComponent : public Component
{
public:
    virtual void OnLocalizationUpdate() = 0;

    void OnStart() override;
    void OnEnable() override { OnLocalizationUpdate(); }
};

/// Writes its key's text to the label on its object. A key with no text leaves the label as it was built.
class LocalizationRichText final : public LocalizationComponent
{
public:
    explicit LocalizationRichText(LocalizationString localizedString) : _localizedString(std::move(localizedString)) {}

    std::string GetLocalizedValue() const;
    void OnLocalizationUpdate() override;

private:
    LocalizationString _localizedString;
};

using LocalizationText = LocalizationRichText;

/// Gives the image on its object the picture for the current language.
class LocalizationImage final : public LocalizationComponent
{
public:
    explicit LocalizationImage(std::vector<LocalizedSprite> sprites) : _sprites(std::move(sprites)) {}

    void OnLocalizationUpdate() override;

private:
    std::vector<LocalizedSprite> _sprites;
};

}
