/*
 * Compares the days since detection with running sums of the configured gaps. The used index and
 * the surplus live in the storage, so the schedule continues across launches; SetupData fills in
 * only what is absent.
 */
#include "platform/updates/in_app_update_strategy.h"

#include "runtime/exception.h"

namespace Tumbletile::InAppUpdates
{

InAppUpdateStrategy::InAppUpdateStrategy(IntStorage storage, std::vector<int> daysToShow)
    : _storage(std::move(storage)), _daysToShow(std::move(daysToShow))
{
    if (!_storage.intGetter)
        throw ArgumentNullException("intGetter");
    if (!_storage.intSetter)
        throw ArgumentNullException("intSetter");
    if (!_storage.valueExistenceChecker)
        throw ArgumentNullException("valueExistenceChecker");
    if (!_storage.intDeleter)
        throw ArgumentNullException("intDeleter");
}

bool InAppUpdateStrategy::TryShowPopup(int days) const
{
    const int used = _storage.intGetter(AlreadyUsedIndex);
    const int surplus = _storage.intGetter(SurplusDaysAfterPopupShown);
    std::int64_t sum = 0;
    for (int index = 0; index < std::ssize(_daysToShow); ++index)
    {
        sum += _daysToShow[index];
        // With gaps 3, 7, 7 and a used index of -1, day 5 passes the first sum, 3, and stores a
        // surplus of 2. The second offer then needs day 10 + 2 = 12. Once all entries are used,
        // the answer stays false.
        if (index > used && days >= sum + surplus)
        {
            _storage.intSetter(SurplusDaysAfterPopupShown, static_cast<int>(days - sum));
            _storage.intSetter(AlreadyUsedIndex, used + 1);
            return true;
        }
    }
    return false;
}

void InAppUpdateStrategy::SetupData() const
{
    if (!_storage.valueExistenceChecker(AlreadyUsedIndex))
        _storage.intSetter(AlreadyUsedIndex, -1);
    if (!_storage.valueExistenceChecker(SurplusDaysAfterPopupShown))
        _storage.intSetter(SurplusDaysAfterPopupShown, 0);
}

void InAppUpdateStrategy::DeleteData() const
{
    _storage.intDeleter(AlreadyUsedIndex);
    _storage.intDeleter(SurplusDaysAfterPopupShown);
}

}
