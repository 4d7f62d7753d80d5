#pragma once

#include "foundation/singletons/singleton_behaviour.h"
#include "store/spender/user_category.h"

namespace Tumbletile
{

class JsonFields;
struct Purchase;

/// The keys of the products that make their buyer a low or a high spender.
struct SpenderLists
{
    std::vector<std::string> lowSpenderProductIds;
    std::vector<std::string> highSpenderProductIds;

    UserCategory CategoryOf(std::string_view productId) const;

    void Fields(JsonFields& field);
};

/// Classifies the player by what they have bought. The class never goes down.
class UserProfile final : public Singletons::SingletonBehaviour<UserProfile>
{
public:
    static constexpr const char* SaveKey = "userProfile";

    explicit UserProfile(SpenderLists lists) : _lists(std::move(lists)) {}

    UserCategory GetUserCategory() const { return _userCategory; }
    void SetUserCategory(UserCategory userCategory);

    /// Reads the stored class.
    void Setup();

protected:
    void OnAwake() override;

private:
    Task<> FollowMarket();
    void OnPurchasedProduct(const Purchase& purchase, bool isRestore);

    SpenderLists _lists;
    UserCategory _userCategory = UserCategory::BoughtNothing;
};

}
