#include "platform/updates/in_app_update_strategy.h"

#include "engine/storage/prefs.h"

namespace Tumbletile::InAppUpdates
{

bool InAppUpdateStrategy::TryShowPopup(int days) const
{
    const int used = Prefs::GetInt(AlreadyUsedIndex);
    const int surplus = Prefs::GetInt(SurplusDaysAfterPopupShown);
    std::int64_t sum = 0;
    for (int index = 0; index < std::ssize(_daysToShow); ++index)
    {
        sum += _daysToShow[index];
        if (index > used && days >= sum + surplus)
        {
            Prefs::SetInt(SurplusDaysAfterPopupShown, static_cast<int>(days - sum));
            Prefs::SetInt(AlreadyUsedIndex, used + 1);
            return true;
        }
    }
    return false;
}

void InAppUpdateStrategy::SetupData()
{
    if (!Prefs::HasKey(AlreadyUsedIndex))
        Prefs::SetInt(AlreadyUsedIndex, -1);
    if (!Prefs::HasKey(SurplusDaysAfterPopupShown))
        Prefs::SetInt(SurplusDaysAfterPopupShown, 0);
}

void InAppUpdateStrategy::DeleteData()
{
    Prefs::DeleteKey(AlreadyUsedIndex);
    Prefs::DeleteKey(SurplusDaysAfterPopupShown);
}

}
