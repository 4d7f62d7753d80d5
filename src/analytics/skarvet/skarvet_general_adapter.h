#pragma once

#include "analytics/skarvet/skarvet_business_layer.h"
#include "analytics/skarvet/skarvet_messages.h"

#include <functional>

namespace Tumbletile
{

template <class Family>
class Mediator;

/// The messages of the analytics service's bus that become records.
class ISkarvetGeneralAdapter
{
public:
    virtual ~ISkarvetGeneralAdapter() = default;
    virtual void HandleClientInitExtended(const SkarvetGeneralClientInitExtended& message) = 0;
    virtual void HandleInAppPurchase(const SkarvetGeneralInAppPurchase& message) = 0;
    virtual void HandleRewardedVideo(const SkarvetGeneralRewardedVideo& message) = 0;
    virtual void HandleInterstitial(const SkarvetGeneralInterstitial& message) = 0;
    virtual void HandleAttribution(const SkarvetGeneralAttribution& message) = 0;
    virtual void HandleAdRevenue(const SkarvetGeneralAdRevenue& message) = 0;
    virtual void HandleMatchStart(const SkarvetGeneralMatchStart& message) = 0;
    virtual void HandleMatchEnd(const SkarvetGeneralMatchEnd& message) = 0;
};

/// The game's answers to the business layer: the session-opening records and the session record.
class SkarvetBusinessLayerDelegate final : public ISkarvetBusinessLayerDelegate
{
public:
    explicit SkarvetBusinessLayerDelegate(std::function<float()> getLevelIndex)
        : _getLevelIndex(std::move(getLevelIndex))
    {
    }

    void ReportInitEvent() override;
    void ReportClientInitEvent() override;
    /// Match records come only from the bus.
    void ReportMatchEvent(const Guid&, std::int64_t, double) override {}
    void ReportSessionEvent(std::int64_t durationInSeconds) override;

private:
    std::function<float()> _getLevelIndex;
};

/// Starts the business layer with the game's keys and turns each message of the bus into its record, which it
/// queues. The start-up makes the one instance, which lives as long as the game.
class SkarvetGeneralAdapter final : public ISkarvetGeneralAdapter
{
public:
    SkarvetGeneralAdapter(Mediator<ISkarvetEvent>& mediator, std::function<float()> getTotalEndGame,
                          const std::string& apiKey, const std::string& hmacKey);

    void HandleClientInitExtended(const SkarvetGeneralClientInitExtended& message) override;
    void HandleInAppPurchase(const SkarvetGeneralInAppPurchase& message) override;
    void HandleRewardedVideo(const SkarvetGeneralRewardedVideo& message) override;
    void HandleInterstitial(const SkarvetGeneralInterstitial& message) override;
    void HandleAttribution(const SkarvetGeneralAttribution& message) override;
    void HandleAdRevenue(const SkarvetGeneralAdRevenue& message) override;
    void HandleMatchStart(const SkarvetGeneralMatchStart& message) override;
    void HandleMatchEnd(const SkarvetGeneralMatchEnd& message) override;

private:
    void InitializeSkarvet(const std::function<float()>& getTotalEndGame, const std::string& apiKey,
                           const std::string& hmacKey);
    std::int32_t LevelIndex() const;

    std::function<float()> _getTotalEndGame;
};

}
