#include "app/wiring/store.h"

#include "app_core/backend/remote_config.h"
#include "app_core/data/inventory.h"
#include "app_core/declination/app_declination_manager.h"
#include "app_core/events/event_manager.h"
#include "app_core/modules/module_exceptions.h"
#include "engine/assets/json_asset.h"
#include "foundation/singletons/instance_slot.h"
#include "store/catalogue/store_module.h"
#include "store/market/market_manager.h"
#include "store/spender/user_profile.h"
#include "store/vip/views/vip_templates.h"
#include "store/vip/vip.h"

namespace Tumbletile
{

void StartNativeMarket()
{
    if (!AppDeclinationManager::Current()->iapEnabled)
        throw DisableModuleException();
    MarketManager::CreateInstance(EventManager::Instance());
}

IModuleStatus* NativeMarketStatus()
{
    return MarketManager::Instance() ? MarketManager::Instance()->Market() : nullptr;
}

void StartStore()
{
    const auto store = StoreModule::CreateInstance();
    store->Initialize(*MainLib::Inventory::Instance(), RemoteConfig::Instance(),
                      AppDeclinationManager::Current()->iapEnabled);
    Store::SetInstance(store.Get());
}

void StartVip()
{
    const auto app = AppDeclinationManager::Current();
    if (!app->vipData.vipEnabled)
        return;
    SetVipTemplates(app->vipData);
    const Vip::Services services = {
        .remoteConfig = &RemoteConfig::Instance(),
        .market = MarketManager::Instance() ? MarketManager::Instance()->Market() : nullptr,
        .inventory = MainLib::Inventory::Instance().Get(),
    };
    Vip::Instance()->Initialize(services, app->vipData, app->userAgreementLink, app->privacyAndPolicyLink,
                                std::make_unique<VipUi>());
    // A module that could not start is not published, so the ads do not wait for it.
    MainLib::ServiceLocator<IVip>::SetInstance(Vip::Instance().Get());
}

void CreateUserProfile()
{
    CreatePersistentObject("UserProfile")->Add<UserProfile>(Assets::Load<SpenderLists>("config/store/spenders.json"));
}

}
