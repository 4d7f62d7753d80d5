/*
 * Listens for language changes only while enabled. Rendering on enabling as well catches up with a
 * change that came while it was disabled.
 */
#include "platform/localization/localized_component.h"

#include "platform/localization/localization_controller.h"

namespace Tumbletile
{

void ALocalizedComponent::OnEnable()
{
    LocalizationController::OnLocalizationUpdateEvent().Add(this, &ALocalizedComponent::OnLocalizationUpdate);
    OnLocalizationUpdate();
}

void ALocalizedComponent::OnDisable()
{
    LocalizationController::OnLocalizationUpdateEvent().Remove(this, &ALocalizedComponent::OnLocalizationUpdate);
}

}
