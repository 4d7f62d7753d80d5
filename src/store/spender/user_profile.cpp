/*
 * Raises the player's spender class as purchases succeed and keeps it in the preferences. On awake
 * it reads the stored class and starts a routine that subscribes to the market once the catalogue
 * is ready. Each purchase is then looked up in the two product lists.
 */
#include "store/spender/user_profile.h"

#include "engine/storage/prefs.h"
#include "runtime/json_record.h"
#include "store/catalogue/store_utility.h"
#include "store/market/market_manager.h"

#include <algorithm>

namespace Tumbletile
{

UserCategory SpenderLists::CategoryOf(std::string_view productId) const
{
    // The lists are matched against this key, not the raw product id.
    const std::string key = ProductKey(productId);
    // High is tested first, so a product in both lists counts as high.
    if (std::ranges::count(highSpenderProductIds, key) > 0)
        return UserCategory::HighSpender;
    return std::ranges::count(lowSpenderProductIds, key) > 0 ? UserCategory::LowSpender : UserCategory::BoughtNothing;
}

void SpenderLists::Fields(JsonFields& field)
{
    field("lowSpenderProductIds", lowSpenderProductIds);
    field("highSpenderProductIds", highSpenderProductIds);
}

void UserProfile::OnAwake()
{
    StartRoutine(FollowMarket());
    Setup();
}

void UserProfile::Setup()
{
    // The number is the enumerator's position: reordering UserCategory would reclassify stored
    // players.
    _userCategory = static_cast<UserCategory>(Prefs::GetInt(SaveKey));
}

void UserProfile::SetUserCategory(UserCategory userCategory)
{
    _userCategory = userCategory;
    Prefs::SetInt(SaveKey, static_cast<int>(userCategory));
    Prefs::Save();
}

Task<> UserProfile::FollowMarket()
{
    co_await StoreUtility::WaitForCatalogue();
    MarketManager::Instance()->Market()->OnPurchasedProductSuccess.Add(this, &UserProfile::OnPurchasedProduct);
}

void UserProfile::OnPurchasedProduct(const Purchase& purchase, bool)
{
    // Relies on the enumerators rising with spending. A low product bought by a high spender
    // changes nothing.
    if (const UserCategory category = _lists.CategoryOf(purchase.productId); category > _userCategory)
        SetUserCategory(category);
}

}
