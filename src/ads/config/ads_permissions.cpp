/*
 * Turns the four permission flags into rich text, one line for each kind of ad, with an allowed
 * kind in bold blue and a forbidden one in bold cyan.
 */
#include "ads/config/ads_permissions.h"

#include "foundation/utilities/console_log_formatting.h"

namespace Tumbletile
{

namespace
{

std::string Colored(bool flag)
{
    return ConsoleLogFormatting::Bold(ConsoleLogFormatting::Color(ToText(flag), flag ? "blue" : "cyan"));
}

}

std::string AdsPermissions::ToString() const
{
    return "Footer Allowed: " + Colored(isFooterAllowed) + "\nMrec Allowed: " + Colored(isMrecAllowed) +
           "\nInterstitial Allowed: " + Colored(isInterstitialAllowed) +
           "\nRewarded Allowed: " + Colored(isRewardedAllowed);
}

}
