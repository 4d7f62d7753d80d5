/*
 * Names each setting for JSON by its member's own name, so renaming a string here cuts it off from
 * data written under the old one. The two button templates are not in this list.
 */
#include "challenges/core/base_challenge_properties.h"

#include "runtime/json_record.h"

namespace Tumbletile
{

void BaseChallengeProperties::Fields(JsonFields& field)
{
    field("challengeCategory", challengeCategory);
    field("challengeName", challengeName);
    field("isEnabled", isEnabled);
    field("requireInternet", requireInternet);
    field("minimumLevel", minimumLevel);
    field("showAsLockedUnderMinLevel", showAsLockedUnderMinLevel);
    field("homeButtonPlacement", homeButtonPlacement);
    field("homeButtonPriority", homeButtonPriority);
    field("resultsButtonPlacement", resultsButtonPlacement);
    field("resultsButtonPriority", resultsButtonPriority);
}

}
