#pragma once

#include "engine/ui/node.h"
#include "engine/ui/scroll_view.h"
#include "metagame/rewards/base_reward.h"
#include "scenes/store/store_open_origin.h"

#include <map>

namespace Tumbletile
{

class IStorePopupHandler;
class NoAdsStoreItem;
class StoreItem;

/// The store's list of packs, on a page or on a panel. It starts the purchases, and grants their goods.
class StorePopup final : public Component
{
public:
    struct Wiring
    {
        Ref<SceneObject> masterObject;
        /// Holds the packs, the remove-ads group and the more button.
        Ref<SceneObject> productsContent;
        Ref<Ui::ScrollView> scrollRect;
        Ref<SceneObject> unavailablePopup;
        Ref<SceneObject> adsPackages;
        Ref<NoAdsStoreItem> adsItem;
        Ref<NoAdsStoreItem> adsCoinsItem;
        Ref<Ui::Button> moreButton = {};
        /// The home screen's page, which fills itself as soon as the market is ready.
        bool isMenuStore = false;
        /// The compact list's scale on a short phone.
        float compactShortSize = 0.9f;
    };

    explicit StorePopup(Wiring wiring) : _ui(std::move(wiring)) {}

    /// The host calls this once, and `SetupView` at every opening.
    void Initialize(Ref<IStorePopupHandler> handler);
    void SetupView(StoreOpenOrigin origin, bool isCompact, bool isExpand);

private:
    using Grant = void (StorePopup::*)(const std::string& productId);

    static bool CheckIfStoreAvailable();

    Task<> FollowMarket();
    void Expand();
    void SetupSize() const;
    void SetupStore();
    bool SetupPack(StoreItem& pack, const std::string& productId, Grant onPurchased);
    void OrderStore(const std::vector<Ref<StoreItem>>& packs, const std::vector<std::string>& order) const;
    void SetupAdsPackages(const std::vector<std::string>& order);

    void TryToPurchase(const std::string& productId, Grant onPurchased);
    void OnPurchasedProduct(const std::string& productId);
    void OnPurchaseAd(const std::string& productId);
    void AnimateRewards(StoreOpenOrigin origin, const RewardList& rewards) const;

    Wiring _ui;
    Ref<IStorePopupHandler> _handler;
    std::map<std::string, Ref<StoreItem>> _storeItems;
    StoreOpenOrigin _origin = StoreOpenOrigin::Menu;
    bool _isCompact = false;
};

}
