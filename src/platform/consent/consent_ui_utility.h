#pragma once

#include <functional>

namespace Tumbletile::ConsentUiUtility
{

/// Gives the advertising consent at once, or asks before withdrawing it. A toggle should follow the provider's events.
void PromptForConsentChange(bool newValue, std::function<void()> onConsentKept);

}
