/*
 * Keeps labels and images in step with the current language by applying it at the start and again
 * on every language change.
 */
#include "platform/localization/localization_component.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/localization/localization_controller.h"

namespace Tumbletile
{

void LocalizationComponent::OnStart()
{
    LocalizationController::OnLocalizationUpdateEvent().Add(this, &LocalizationComponent::OnLocalizationUpdate);
    OnLocalizationUpdate();
}

std::string LocalizationRichText::GetLocalizedValue() const
{
    return LocalizationController::Get(_localizedString.localizationId);
}

void LocalizationRichText::OnLocalizationUpdate()
{
    // `Get` returns the key itself when no text exists, so an equal result means there is nothing
    // to write. An empty key is also left alone.
    if (std::string text = GetLocalizedValue(); text != _localizedString.localizationId)
        Owner()->Get<Ui::Label>()->SetText(std::move(text));
}

void LocalizationImage::OnLocalizationUpdate()
{
    Owner()->Get<Ui::Image>()->SetSprite(GetSpriteForCurrentLanguage(_sprites));
}

}
