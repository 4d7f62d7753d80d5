/*
 * Maps the race's settings to their JSON fields and picks the weekly window that applies to the
 * player. The tiers and their number pairs are read through their own Fields methods.
 */
#include "events/car_race/car_race_properties.h"

#include "events/river/river_adventure_properties.h"
#include "metagame/hub/data_manager.h"
#include "runtime/json_record.h"

namespace Tumbletile
{

void MinMax::Fields(JsonFields& field)
{
    field.Required("x", x);
    field.Required("y", y);
}

void TierOptions::Fields(JsonFields& field)
{
    // The one tier field that may be absent; no rule here reads it.
    field("tierName", tierName);
    field.Required("requiredWins", requiredWins);
    field.Required("hardnessProbability", hardnessProbability);
    field.Required("minMaxMinutesPerStep", minMaxMinutesPerStep);
    field.Required("minMaxLosses", minMaxLosses);
    field.Required("lossProbability", lossProbability);
    field.Required("tierRewards", tierRewards);
}

DateHandler CarRaceProperties::GetDateProperties() const
{
    const int switchLevel = conditionalProperties ? conditionalProperties->minimumLevel : 0;
    // The switch level itself already counts: with a minimum level of 30, level 29 gets the normal
    // window and level 30 the conditional one. Without the link the first test fails, and the 0
    // above is never compared.
    const bool switched = conditionalProperties && DataManager::Get()->GlobalLevelIndex() >= switchLevel;
    return switched ? conditionalSettings : normalSettings;
}

void CarRaceProperties::Fields(JsonFields& field)
{
    BaseChallengeProperties::Fields(field);
    field.Required("normalSettings", normalSettings);
    field("conditionalProperties", conditionalProperties);
    field.Required("conditionalSettings", conditionalSettings);
    field.Required("carRaceSettings", carRaceSettings);
}

// Two windows are the same when day, hour, minimum start hours and duration all match.
bool SameDateSettings(const DateHandler& first, const DateHandler& second)
{
    return first.activationDay == second.activationDay && first.activationTimeHour == second.activationTimeHour &&
           first.minimumStartHours == second.minimumStartHours && first.durationHours == second.durationHours;
}

}
