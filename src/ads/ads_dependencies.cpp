/*
 * Builds the start-up waits of the ads on one polling loop. Three of them also listen to an event,
 * and whichever comes first, the event or the polled state, ends the wait.
 */
#include "ads/ads_dependencies.h"

#include "app_core/backend/remote_config.h"
#include "app_core/modules/main_lib_initializer.h"
#include "engine/scene/waits.h"
#include "platform/att/att_manager.h"
#include "store/vip/vip_interface.h"

namespace Tumbletile::AdsDependencies
{

namespace
{

constexpr double PollSeconds = 0.1;

Task<> Poll(std::function<bool()> isReady)
{
    // The condition is tested before the first delay, so a wait that is already over adds no
    // delay.
    while (!isReady())
        co_await DelayRealtime(PollSeconds);
}

template <class... Args>
Task<> ReadyOrAnnounced(std::function<bool()> isReady, Event<Args...>& announcement)
{
    // The handler can still be called after the wait has ended, so it shares ownership of the
    // flag.
    const auto wasAnnounced = std::make_shared<bool>(false);
    announcement.Add([wasAnnounced] { *wasAnnounced = true; });
    return Poll([isReady = std::move(isReady), wasAnnounced] { return *wasAnnounced || isReady(); });
}

}

Task<> AttDependency(AttManager& attManager)
{
    return ReadyOrAnnounced([&attManager] { return attManager.IsAttAnswered(); }, attManager.OnAttStatusChanged);
}

Task<> RemoteConfigDependency(IRemoteConfig& remoteConfig)
{
    return ReadyOrAnnounced([&remoteConfig] { return remoteConfig.HasFetchEnded(); }, remoteConfig.OnConfigFetched);
}

// The Ref must not be empty at the call, but may become so during the wait, which then ends. The
// comparison needs the final values of ModuleStatus to come after Initializing.
Task<> VipDependency(Ref<IVip> vip)
{
    // A module that failed before this call announces nothing more, so every final status ends the wait.
    return ReadyOrAnnounced([vip] { return !vip || vip->Status() > ModuleStatus::Initializing; },
                            vip->OnVipStatusReady);
}

Task<> GameplayDependency()
{
    // The instance is looked up on every poll, because it may not exist when the wait begins.
    return Poll([] {
        const auto initializer = MainLibInitializer::Instance();
        return initializer && initializer->CanProceedToGameplay();
    });
}

}
