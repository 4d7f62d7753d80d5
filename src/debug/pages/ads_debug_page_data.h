#pragma once

#include "ads/mediation/ad_units.h"
#include "debug/pages/ads_debug_page.h"

namespace Tumbletile
{

class Ads;
class BlockerActivator;
class IAdWrapper;
class TimerDebugger;

/// The general view: revenue, the blocker, the timers' overlay, the module's versions, permissions, counts and
/// configuration, and the mediation's test mode.
class GeneralAdsDebugPageData final : public AAdsDebugPageData
{
public:
    using AAdsDebugPageData::AAdsDebugPageData;

    std::string Name() const override { return "General"; }
    void PopulatePage() override;
    void Update() override;

    bool CanProvideInfo(std::string& errorMessage) const;
    std::string GetInfo() const;
    static std::string GetStats();
    static std::string GetConfigs();
    static std::string ShowAdsPermissions();
    /// Every listener of paid impressions takes it for a real one.
    static void SendDummyLtvEvent(std::int64_t value);
    void ToggleTimerDebugger(bool value);
    static void ToggleBlockerVisibility(bool);

private:
    static BlockerActivator* FindBlockerActivator();

    bool _isBlockerVisible = false;
    Ref<TimerDebugger> _timerDebugger;
    bool _timerDebuggerVisible = false;
};

/// The facts that describe one kind of ad on its view.
struct AdKindInfo
{
    struct Counter
    {
        /// An empty label makes an empty line.
        const char* label;
        int (*count)();
    };

    ZQAdType kind;
    const char* name;
    const char* notInitialized;
    const char* loadedLabel;
    const char* infoLabel;
    /// Null for the kinds that are not banners.
    const char* visibleLabel;
    /// Empty for the footer, which has no statistics.
    std::vector<const char*> statsLabels;
    std::vector<Counter> counters;
    const IAdMediationUnit* (*unitOf)(const IMediation& mediation);
    const IAdWrapper* (*wrapperOf)(const Ads& ads);
};

/// What the four views of the kinds of ad have in common: status, info, statistics, counters, unit ids and bans.
class AAdKindDebugPageData : public AAdsDebugPageData
{
public:
    AAdKindDebugPageData(const AdKindInfo& info, AdsDebugPageCommons& commons, DebugMenuPage& page,
                         Ref<DebugMenuSystem> menuSystem)
        : AAdsDebugPageData(commons, page, std::move(menuSystem)), _info(info)
    {
    }

    std::string Name() const override { return _info.name; }
    std::string CommonlyNeededInfo() override { return GetInfo(); }

    bool CanProvideInfo(std::string& errorMessage) const;
    std::string GetInfo() const;
    std::string GetStats() const;
    std::string GetFiredEvents() const;
    std::string GetCurrentAdUnitIds() const;

protected:
    /// The mediation's unit of this kind; null before it has one.
    const IAdMediationUnit* Unit() const;
    /// By the player's permissions of this moment.
    bool IsAllowed() const;
    virtual bool IsLoaded() const;
    virtual std::string LoadedInfo() const;
    /// Appended to the ids.
    virtual std::string FastAdInfo() const { return ""; }
    /// The rows of statistics, counters, ids and bans.
    void AddReadouts();

private:
    const AdKindInfo& _info;
};

class FooterAdDebugPageData final : public AAdKindDebugPageData
{
public:
    FooterAdDebugPageData(AdsDebugPageCommons& commons, DebugMenuPage& page, Ref<DebugMenuSystem> menuSystem);

    void PopulatePage() override;
};

/// The rectangle's view also places it by hand, and can put a magenta placeholder where it is to go.
class MrecAdDebugPageDebugData final : public AAdKindDebugPageData
{
public:
    MrecAdDebugPageDebugData(AdsDebugPageCommons& commons, DebugMenuPage& page, Ref<DebugMenuSystem> menuSystem);

    void PopulatePage() override;
    void OnDisable() override { DestroyTempMrecPlaceholder(); }

    void CreateTempMrecPlaceholder();
    void AdjustMrecPlaceholderPosition();
    void DestroyTempMrecPlaceholder();
    void ShowMrec() const;
    static std::optional<int> PositionValidation(const std::string& input);

    int X() const { return _x; }
    int Y() const { return _y; }
    const Ref<Ui::RectTransform>& Placeholder() const { return _mrecPlaceholder; }

private:
    int _x = 0;
    int _y = 0;
    Ref<Ui::RectTransform> _mrecPlaceholder;
    Ref<DualButtonControl> _moveMrecAndPlaceholderButtons;
    Ref<ButtonControl> _createPlaceholderButton;
    Ref<TextWithInput> _xInput;
    Ref<TextWithInput> _yInput;
};

/// The view of a kind that can fall back on fast ads.
class AFullscreenAdDebugPageData : public AAdKindDebugPageData
{
public:
    using AAdKindDebugPageData::AAdKindDebugPageData;

    void PopulatePage() override;

    /// The unit, when it can show fast ads.
    PreloadedAdUnit* FastAdHandler() const;

protected:
    struct FullscreenTexts
    {
        const char* show;
        const char* forceShowFast;
        const char* fastUnitIdNotSet;
    };

    virtual const FullscreenTexts& Texts() const = 0;
    virtual void Show() const = 0;
    /// What each step of a showing writes to the log.
    virtual const FullscreenCallbacks& CallbackActions() const = 0;

private:
    std::string FastAdInfo() const override { return "\n" + GetFastAdUnitIdInfo(FastAdHandler()); }
};

class InterstitialAdDebugPageData final : public AFullscreenAdDebugPageData
{
public:
    InterstitialAdDebugPageData(AdsDebugPageCommons& commons, DebugMenuPage& page, Ref<DebugMenuSystem> menuSystem);

    static const FullscreenCallbacks& Callbacks();

private:
    const FullscreenTexts& Texts() const override
    {
        static constexpr FullscreenTexts texts = {
            .show = "Show Interstitial",
            .forceShowFast = "Force Show Fast Interstitial",
            .fastUnitIdNotSet = "Fast Interstitial ad unit ID not set.",
        };
        return texts;
    }
    void Show() const override;
    const FullscreenCallbacks& CallbackActions() const override { return Callbacks(); }
};

class RewardedAdDebugPageData final : public AFullscreenAdDebugPageData
{
public:
    RewardedAdDebugPageData(AdsDebugPageCommons& commons, DebugMenuPage& page, Ref<DebugMenuSystem> menuSystem);

    static const FullscreenCallbacks& Callbacks();

private:
    const FullscreenTexts& Texts() const override
    {
        static constexpr FullscreenTexts texts = {
            .show = "Show Rewarded",
            .forceShowFast = "Force Show Fast Rewarded",
            .fastUnitIdNotSet = "Fast Rewarded ad unit ID not set.",
        };
        return texts;
    }
    void Show() const override;
    const FullscreenCallbacks& CallbackActions() const override { return Callbacks(); }
    bool IsLoaded() const override;
    std::string LoadedInfo() const override;
};

}
