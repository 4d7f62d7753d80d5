/*
 * Reads and writes the wheel's settings as JSON, and answers which slot is the chest, what colour
 * a slot has and what it pays after a number of wins. Settings that contradict each other are
 * refused with an exception while they are read.
 */
#include "events/fortune_wheel/fortune_wheel_properties.h"

#include "engine/assets/color_json.h"
#include "runtime/json_record.h"
#include "runtime/random.h"

namespace Tumbletile
{

void FortuneWheelSlotSpin::Fields(JsonFields& field)
{
    field.Required("slotProbability", slotProbability);
}

void FortuneWheelSlot::Fields(JsonFields& field)
{
    std::vector<FortuneWheelSlotSpin> spins;
    if (!field.IsReading())
    {
        // The position stands for the spin number, which holds while the keys run from 0 without
        // gaps, as they do after reading.
        for (const auto& [spin, weight] : Spins)
            spins.push_back({weight});
    }
    field("spinsProbability", spins);
    if (field.IsReading())
    {
        for (std::size_t spin = 0; spin < spins.size(); ++spin)
            Spins[static_cast<int>(spin)] = spins[spin].slotProbability;
    }
    field("isChestReward", isChestReward);
    field("color", color);
    field("rewardScale", rewardScale);
    field("vipOrChestGrantedProbability", vipOrChestGrantedProbability);
}

int FortuneWheelConfiguration::GetChestIndex() const
{
    for (std::size_t index = 0; index < forWheelSlots.size(); ++index)
    {
        if (forWheelSlots[index].isChestReward)
            return static_cast<int>(index);
    }
    throw Exception("No chest reward found in slots list");
}

Color FortuneWheelConfiguration::GetSlotColour(int slotIndex) const
{
    if (slotIndex >= 0 && slotIndex < std::ssize(forWheelSlots))
        return forWheelSlots[slotIndex].color;
    // Reached for a negative index too. The colour is drawn anew on each call.
    return Color::FromHsv({.hue = Random::Value(), .saturation = 1, .value = Random::Range(0.5f, 1.0f)});
}

void FortuneWheelConfiguration::OnValidate() const
{
    // A list without a chest passes here; GetChestIndex throws when it is asked.
    if (std::ranges::count_if(forWheelSlots, &FortuneWheelSlot::isChestReward) > 1)
        throw Exception("Only one chest reward is allowed");
}

void FortuneWheelConfiguration::Fields(JsonFields& field)
{
    field("freeSpinsPerDay", freeSpinsPerDay);
    field("maxSpinsPerDay", maxSpinsPerDay);
    field.Required("forWheelSlots", forWheelSlots);
    if (field.IsReading())
        OnValidate();
}

const BaseReward& FortuneWheelSlotReward::RewardAfter(int timesCollected) const
{
    if (timesCollected <= 0 || increasedRewards.empty())
        return baseReward;
    // With two increased rewards, 1 win pays the first, and 2 or 5 wins pay the second. The count
    // is at least 1 here, so the subtraction cannot wrap.
    return increasedRewards.at(std::min<std::size_t>(timesCollected, increasedRewards.size()) - 1);
}

void FortuneWheelSlotReward::Fields(JsonFields& field)
{
    field.Required("baseReward", baseReward);
    field.Required("increasedRewards", increasedRewards);
}

void FortuneWheelProperties::Fields(JsonFields& field)
{
    MultipleDateChallengeProperties::Fields(field);
    field.Required("slotRewards", slotRewards);
    field.Required("regularChestReward", regularChestReward);
    field.Required("vipChestReward", vipChestReward);
    field.Required("configuration", configuration);
    // Seven slot rewards need eight wheel slots.
    if (field.IsReading() && configuration.forWheelSlots.size() != slotRewards.size() + 1)
        throw JsonException("forWheelSlots has to hold one slot more than slotRewards, for the chest");
}

}
