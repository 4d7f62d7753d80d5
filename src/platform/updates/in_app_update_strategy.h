#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace Tumbletile::InAppUpdates
{

/// Where the schedule keeps its place: the controller hands it the preference store.
struct IntStorage
{
    std::function<int(std::string_view key)> intGetter;
    std::function<void(std::string_view key, int value)> intSetter;
    std::function<bool(std::string_view key)> valueExistenceChecker;
    std::function<void(std::string_view key)> intDeleter;
};

/// Decides on which days the player is offered an update, and keeps its place in the given storage. An offer that
/// comes late delays those after it.
class InAppUpdateStrategy
{
public:
    static constexpr std::string_view AlreadyUsedIndex = "InAppUpdates-UsedIndex";
    static constexpr std::string_view SurplusDaysAfterPopupShown = "InAppUpdates-SurplusDays";

    /// Each entry is the days after the offer before it. Throws when a storage function is missing.
    InAppUpdateStrategy(IntStorage storage, std::vector<int> daysToShow);

    /// A yes uses up one entry. `days` count from when the version was first seen.
    bool TryShowPopup(int days) const;
    void SetupData() const;
    void DeleteData() const;

private:
    IntStorage _storage;
    std::vector<int> _daysToShow;
};

}
