#pragma once

#include <string_view>
#include <vector>

namespace Tumbletile::InAppUpdates
{

/// Decides on which days the player is offered an update, and keeps its place in the preference store. An offer that
/// comes late delays those after it.
class InAppUpdateStrategy
{
public:
    static constexpr std::string_view AlreadyUsedIndex = "InAppUpdates-UsedIndex";
    static constexpr std::string_view SurplusDaysAfterPopupShown = "InAppUpdates-SurplusDays";

    /// Each entry is the days after the offer before it.
    explicit InAppUpdateStrategy(std::vector<int> daysToShow) : _daysToShow(std::move(daysToShow)) {}

    /// A yes uses up one entry. `days` count from when the version was first seen.
    bool TryShowPopup(int days) const;
    static void SetupData();
    static void DeleteData();

private:
    std::vector<int> _daysToShow;
};

}
