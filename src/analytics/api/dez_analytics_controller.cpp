/*
 * Checks the sampling decision once, when `SendEvent` is called, and then leaves the action to a
 * detached coroutine that waits for analytics.
 */
#include "analytics/api/dez_analytics_controller.h"

#include "analytics/api/analytics.h"
#include "analytics/api/analytics_sample_rate.h"
#include "engine/scene/waits.h"
#include "metagame/hub/data_manager.h"

namespace Tumbletile::DEZAnalyticsController
{
namespace
{

Task<> RunWhenReady(std::function<void()> eventAction)
{
    co_await WaitUntil(Analytics::IsReady);
    eventAction();
}

}

void SendEvent(std::function<void()> eventAction, bool forceSend)
{
    // A forced send skips the data hub altogether, so it does not need the hub to exist.
    if (forceSend || DataManager::Get()->GetAnalyticsSampleRate().IsAnalyticsAllowedBySampleRate())
        RunWhenReady(std::move(eventAction)).Forget();
}

}
