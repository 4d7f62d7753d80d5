/*
 * Builds the ad pages of the debug menu: a general view of the ads module, and one view for each
 * of the footer, the medium rectangle, the interstitial and the rewarded video. A view's
 * PopulatePage adds the rows, and most rows are given functions that look up the ads module and
 * the mediation when they run, so a page can be built before either exists. The four kinds share
 * one base, which is driven by a constant table of labels, counters and lookup functions. Readouts
 * check for the module, the mediation and the unit in that order before using them. Buttons act on
 * the module's wrappers, and the full-screen kinds report to the log through shared callbacks.
 */
#include "debug/pages/ads_debug_page_data.h"

#include "ads/admob/admob_bridge.h"
#include "ads/ads.h"
#include "ads/mediation/empty_units.h"
#include "ads/mediation/mediation.h"
#include "ads/overlays/ads_ui.h"
#include "ads/overlays/blocker_activator.h"
#include "ads/units/preloaded_ad_unit.h"
#include "ads/units/timer_debugger.h"
#include "app_core/events/event_manager.h"
#include "debug/menu/debug_menu_system.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/node.h"
#include "foundation/logging/debug.h"
#include "foundation/utilities/ui_utilities.h"
#include "runtime/parse.h"
#include "runtime/type_name.h"

namespace Tumbletile
{
namespace
{

using UiUtilities::AppendValue;

/// Without the line end of its last line, which would stand as an empty line on the page.
std::string Block(std::string text)
{
    // The emptiness test comes first because back() on an empty string is undefined. Line ends
    // inside the text stay: "a\n\nb\n\n" becomes "a\n\nb", and a text of nothing but line ends
    // becomes empty.
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

/// What follows the last dot of an adapter's class name.
std::string AdapterName(const std::string& className)
{
    // "com.example.FooAdapter" gives "FooAdapter". A name without a dot is returned whole, and an
    // empty one stays empty.
    const std::size_t dot = className.rfind('.');
    return dot == std::string::npos ? className : className.substr(dot + 1);
}

const char* FastOrNormal(bool isFast)
{
    return isFast ? "Fast" : "Normal";
}

/// What a kind's view writes to the log at each step of a showing.
struct CallbackTexts
{
    /// After "Shown a " and "Fast" or "Normal".
    const char* shown;
    /// After "Fast" or "Normal".
    const char* closed;
    // A whole message, unlike the two above, which are joined to other words.
    const char* requested;
    /// Of the failure's cause and its error.
    const char* failed;
};

// The result depends on `rewards` for two members: without it onRewardUser and onAdCancelled keep
// their default values.
FullscreenCallbacks LoggingCallbacks(const CallbackTexts& texts, bool rewards)
{
    // The lambdas copy `texts` because the callers pass a temporary that is gone long before an ad
    // is shown. The copied pointers stay good since they point to string literals.
    FullscreenCallbacks callbacks = {
        .onAdShown = [texts](bool isFast) { Debug::Log(std::string("Shown a ") + FastOrNormal(isFast) + texts.shown); },
        .onAdClosed = [texts](bool isFast) { Debug::Log(std::string(FastOrNormal(isFast)) + texts.closed); },
        .onFastAdRequested = [texts] { Debug::Log(texts.requested); },
        .onFastAdLoaded = [] {},
        .onFastAdFailed = [texts](FastAdFailureCause cause,
                                  const std::string& error) { Debug::Log(Format(texts.failed, cause, error)); },
    };
    if (rewards)
    {
        callbacks.onRewardUser = [] { Debug::Log("Should reward the user"); };
        callbacks.onAdCancelled = [] { Debug::Log("Rewarded ad cancelled"); };
    }
    return callbacks;
}

// The views keep a reference to their table, so these tables have to live as long as the program.
// The counters are plain functions called at each reading, which also means that the event manager
// is not touched while the tables are being initialised. The entries with a null function separate
// the banner's own counts from those of its full-screen state.
const AdKindInfo FooterInfo = {
    .kind = ZQAdType::Banner,
    .name = "Footer",
    .notInitialized = "Footer Ad not initialized",
    .loadedLabel = "Footer Loaded",
    .infoLabel = "Footer info",
    .visibleLabel = "Footer Visible",
    .statsLabels = {},
    .counters =
        {
            {"", nullptr},
            {"impressionBanner", [] { return EventManager::Instance().Counts().impressionBanner; }},
            {"clickBanner", [] { return EventManager::Instance().Counts().clickBanner; }},
            {"", nullptr},
            {"showFullScreenBanner", [] { return EventManager::Instance().Counts().showFullScreenBanner; }},
            {"closeFullScreenBanner", [] { return EventManager::Instance().Counts().closeFullScreenBanner; }},
        },
    .unitOf = [](const IMediation& mediation) -> const IAdMediationUnit* { return mediation.FooterBanner().get(); },
    .wrapperOf = [](const Ads& ads) -> const IAdWrapper* { return ads.Footer(); },
};

// The order of the three statistics labels is fixed: GetStats pairs them by index with the
// impressions, the desired impressions and the ratio.
const AdKindInfo MrecInfo = {
    .kind = ZQAdType::MediumRect,
    .name = "Mrec",
    .notInitialized = "MRec Ad not initialized",
    .loadedLabel = "MRec Loaded",
    .infoLabel = "MRec info",
    .visibleLabel = "MRec Visible",
    .statsLabels = {"MediumRect Impressions", "MediumRect Desired Impressions", "MediumRect Show Ratio"},
    .counters =
        {
            {"impressionMrec", [] { return EventManager::Instance().Counts().impressionMrec; }},
            {"clickMrec", [] { return EventManager::Instance().Counts().clickMrec; }},
        },
    .unitOf = [](const IMediation& mediation) -> const IAdMediationUnit* { return mediation.MediumRect().get(); },
    .wrapperOf = [](const Ads& ads) -> const IAdWrapper* { return ads.Mrec(); },
};

// The null visibleLabel makes GetInfo leave out the visibility line.
const AdKindInfo InterstitialInfo = {
    .kind = ZQAdType::Interstitial,
    .name = "Interstitial",
    .notInitialized = "Interstitial Ad not initialized",
    .loadedLabel = "Interstitial Loaded",
    .infoLabel = "Interstitial info",
    .visibleLabel = nullptr,
    .statsLabels = {"Interstitial Impressions", "Interstitial Desired Impressions", "Interstitial Show Ratio"},
    .counters =
        {
            {"desiredImpressionInterstitial",
             [] { return EventManager::Instance().Counts().desiredImpressionInterstitial; }},
            {"impressionInterstitial", [] { return EventManager::Instance().Counts().impressionInterstitial; }},
            {"clickInterstitial", [] { return EventManager::Instance().Counts().clickInterstitial; }},
        },
    .unitOf = [](const IMediation& mediation) -> const IAdMediationUnit* { return mediation.Interstitial().get(); },
    .wrapperOf = [](const Ads& ads) -> const IAdWrapper* { return ads.Interstitial(); },
};

// Counters appear on the page in the order they have here. Impressions of fast videos have a
// counter of their own.
const AdKindInfo RewardedInfo = {
    .kind = ZQAdType::RewardedVideo,
    .name = "Rewarded",
    .notInitialized = "Rewarded Ad not initialized",
    .loadedLabel = "RewardedVideo Loaded",
    .infoLabel = "RewardedVideo info",
    .visibleLabel = nullptr,
    .statsLabels = {"Rewarded Impressions", "Rewarded Desired Impressions", "Rewarded Show Ratio"},
    .counters =
        {
            {"rewardedVideoReady", [] { return EventManager::Instance().Counts().rewardedVideoReady; }},
            {"desiredImpressionRewardedVideo",
             [] { return EventManager::Instance().Counts().desiredImpressionRewardedVideo; }},
            {"impressionRewardedVideo", [] { return EventManager::Instance().Counts().impressionRewardedVideo; }},
            {"impressionFastRewardedVideo",
             [] { return EventManager::Instance().Counts().impressionFastRewardedVideo; }},
            {"rewardUser", [] { return EventManager::Instance().Counts().rewardUser; }},
            {"rewardCancelled", [] { return EventManager::Instance().Counts().rewardCancelled; }},
        },
    .unitOf = [](const IMediation& mediation) -> const IAdMediationUnit* { return mediation.RewardedVideo().get(); },
    .wrapperOf = [](const Ads& ads) -> const IAdWrapper* { return ads.Rewarded(); },
};

/// Runs `action` on a wrapper of the ads module, once the module has bound them.
template <class Wrapper>
void WithWrapper(Wrapper* (Ads::*wrapperOf)() const, const std::function<void(Wrapper&)>& action)
{
    // The lookup happens at the moment of the call, so a button made before the wrapper was bound
    // works once it is. Until then the action is skipped without a message.
    const auto ads = Ads::UnsafeInstance();
    if (Wrapper* wrapper = ads ? (ads.Get()->*wrapperOf)() : nullptr)
        action(*wrapper);
}

// Naming the wrapper type here lets callers pass a bare lambda. The template cannot deduce its
// type from a lambda, which is why the calls for the full-screen kinds spell out
// WithWrapper<InterstitialAd> and WithWrapper<RewardedAd>.
void WithFooter(const std::function<void(FooterAd&)>& action)
{
    WithWrapper(&Ads::Footer, action);
}

void WithMrec(const std::function<void(MrecAd&)>& action)
{
    WithWrapper(&Ads::Mrec, action);
}

}

// The general view.

void GeneralAdsDebugPageData::PopulatePage()
{
    DebugMenuPage& page = Page();
    page.AddButton("Add $1 to LTV", [] { SendDummyLtvEvent(1'000'000); }, "SendDummyLtvEvent");
    page.AddDualButtons(
        "Add $0.1 to LTV", [] { SendDummyLtvEvent(100'000); }, "Add $0.01 to LTV", [] { SendDummyLtvEvent(10'000); });
    // Update refreshes the flag behind this toggle from the blocker itself, since the blocker can
    // change without the page.
    page.AddToggle("Fullscreen blocker visible", _isBlockerVisible, ToggleBlockerVisibility);
    page.AddToggle("Show Ad Timers", _timerDebuggerVisible, [this](bool value) { ToggleTimerDebugger(value); });
    page.AddLongText("", [this] { return GetInfo(); });
    page.AddLongText("Permissions", ShowAdsPermissions);
    page.AddLongText("Stats", GetStats);
    page.AddLongText("Configs", GetConfigs);
    // Without a mediation the value is left empty, so that "False" is not shown for a state nobody
    // knows.
    page.AddText("Is test device:", [this] {
        const IMediation* mediation = Commons().Mediation();
        return mediation ? std::string(mediation->IsTestModeEnabled() ? "True" : "False") : "";
    });
    page.AddDualButtons(
        "Switch test device status",
        [this] {
            if (IMediation* mediation = Commons().Mediation())
            {
                // The mode is flipped before the status update, so that the update runs with the
                // new mode in place.
                mediation->SetIsTestModeEnabled(!mediation->IsTestModeEnabled());
                mediation->UpdateTestDeviceStatus();
            }
        },
        "Open Ad Debugger", [this] { Commons().OpenAdDebugger(); });
}

// Null when the module, its overlays or the blocker is missing. Callers ask again each time and
// use the pointer at once instead of storing it.
BlockerActivator* GeneralAdsDebugPageData::FindBlockerActivator()
{
    const auto ads = Ads::UnsafeInstance();
    return ads && ads->Overlays() ? ads->Overlays()->Blocker().Get() : nullptr;
}

void GeneralAdsDebugPageData::Update()
{
    const BlockerActivator* blocker = FindBlockerActivator();
    _isBlockerVisible = blocker && blocker->IsVisible();
}

// The requested value is ignored: the blocker flips whatever state it is in, and Update reads the
// outcome back into the toggle's flag.
void GeneralAdsDebugPageData::ToggleBlockerVisibility(bool)
{
    if (BlockerActivator* blocker = FindBlockerActivator())
        blocker->ToggleVisibility();
}

// The overlay is made at the first switch-on, and later switches activate or deactivate that same
// object. Switching off before it was ever made just records the flag.
void GeneralAdsDebugPageData::ToggleTimerDebugger(bool value)
{
    if (value)
    {
        if (!_timerDebugger)
        {
            const Ref<SceneObject> overlay = SceneObject::Create("TimerDebugger");
            overlay->MakePersistent();
            _timerDebugger = overlay->Add<TimerDebugger>();
        }
        _timerDebugger->Owner()->SetActive(true);
    }
    else if (_timerDebugger)
        _timerDebugger->Owner()->SetActive(false);
    _timerDebuggerVisible = value;
}

// The value counts millionths of a dollar: 1'000'000 is the button for $1, 100'000 the one for
// $0.1 and 10'000 the one for $0.01. The event is sent as that of a rewarded video.
void GeneralAdsDebugPageData::SendDummyLtvEvent(std::int64_t value)
{
    EventManager::Instance().EmitAdPaidEvent(ZQAdType::RewardedVideo, value, "USD", "dummy");
}

// The message doubles as the result: empty means that info can be given. It is cleared first,
// because text left over from an earlier call would otherwise count as a failure.
bool GeneralAdsDebugPageData::CanProvideInfo(std::string& errorMessage) const
{
    errorMessage.clear();
    if (!Ads::UnsafeInstance())
        errorMessage = ColorUtilities::ToGray("STATUS: Ads module not instantiated");
    else if (!Commons().Mediation())
        errorMessage = ColorUtilities::ToGray("STATUS: Mediation not initialized");
    return errorMessage.empty();
}

std::string GeneralAdsDebugPageData::GetInfo() const
{
    std::string text;
    // On failure `text` holds the reason, which is then shown in place of the info. On success it
    // is known to be empty and serves as the buffer for the lines below.
    if (!CanProvideInfo(text))
        return text;
    const auto ads = Ads::UnsafeInstance();
    AppendValue(text, "MediationVersion", ads->MediationVersionString());
    AppendValue(text, "ExtraVersion", ads->MediationExtraVersionString());
    text += "Adapters Status\n";
    // Only the native mediation plug-in reports its adapters.
    if (ads->MediationType() == AdsMediationType::Admob)
        text += AdmobBridge::Instance().AdaptersStatus();
    return ColorUtilities::ToGray(Block(text));
}

// Needs the module but not the mediation, so counts can be read before the mediation is
// initialised.
std::string GeneralAdsDebugPageData::GetStats()
{
    const auto ads = Ads::UnsafeInstance();
    if (!ads)
        return ColorUtilities::ToGray("Ads Instance is null");
    const AdsStats& stats = ads->Stats();
    std::string text;
    AppendValue(text, "ImpressionsOfAllAds", stats.GetImpressionsOfAllAds());
    AppendValue(text, "DesiredImpressionOfAllAds", stats.GetDesiredImpressionOfAllAds());
    AppendValue(text, "SuccessShowRatioOfAllAds", stats.GetSuccessShowRatioOfAllAds());
    // Sets the revenue apart from the counts. Block trims just the end of the text, so this line
    // end survives.
    text += "\n";
    AppendValue(text, "Cumulative LTV", stats.CumulativeLtv());
    return ColorUtilities::ToGray(Block(text));
}

std::string GeneralAdsDebugPageData::GetConfigs()
{
    std::string text = "Interstitial Probabilities:";
    const auto ads = Ads::UnsafeInstance();
    // The configuration can still be null while the module exists, so both cases end in the same
    // "not yet loaded" text.
    const AdsConfig* config = ads ? ads->Config() : nullptr;
    if (!config)
        return text + "\nConfig not yet loaded";
    const AdsRemoteConfigData& data = config->remoteData;
    // Pairs a format line with the value that replaces its {0}. To show another probability, add a
    // pair here; the loop needs no change.
    const std::pair<const char*, float> lines[] = {
        {"NewGame: {0}", data.newGameInterstitialProbability},
        {"EndGameBeforeResults: {0}", data.endGameBeforeResultsInterstitialProbability},
        {"EndGameAfterResults: {0}", data.endGameAfterResultsInterstitialProbability},
        {"BackFromBackground: {0}", data.backFromBackgroundInterstitialProbability},
        {"CloseMenu: {0}", data.closeMenuInterstitialProbability},
        {"EndRoundBeforeResults: {0}", data.endRoundBeforeResultsInterstitialProbability},
        {"EndRoundAfterResults: {0}", data.endRoundAfterResultsInterstitialProbability},
        {"BackToMainMenu: {0}", data.backToMainMenuInterstitialProbability},
    };
    // The line end goes in front of the line, so the text does not end with one and needs no
    // Block.
    for (const auto& [line, probability] : lines)
        text += "\n" + Format(line, probability);
    return text;
}

std::string GeneralAdsDebugPageData::ShowAdsPermissions()
{
    const auto ads = Ads::UnsafeInstance();
    return ads ? ads->Permissions().ToString() : ColorUtilities::ToGray("Ads Instance is null");
}

// The pattern of the kinds' views.

const IAdMediationUnit* AAdKindDebugPageData::Unit() const
{
    // Looked up afresh at each call, as the mediation may appear or hand out another unit while
    // the page is open. Null stands both for no mediation and for a mediation without this unit.
    const IMediation* mediation = Commons().Mediation();
    return mediation ? _info.unitOf(*mediation) : nullptr;
}

// The checks run from the most basic cause to the most specific, so the page names the first thing
// that is missing. With a module and a mediation but no footer unit, the message is "STATUS:
// Footer Ad not initialized".
bool AAdKindDebugPageData::CanProvideInfo(std::string& errorMessage) const
{
    errorMessage.clear();
    if (!Ads::UnsafeInstance())
        errorMessage = "STATUS: Ads module not instantiated";
    else if (!Commons().Mediation())
        errorMessage = "STATUS: Mediation not initialized";
    else if (!Unit())
        errorMessage = std::string("STATUS: ") + _info.notInitialized;
    // Decided before the colouring, so that just a real message is coloured and an empty one stays
    // empty for the caller.
    if (errorMessage.empty())
        return true;
    errorMessage = ColorUtilities::ToGray(errorMessage);
    return false;
}

bool AAdKindDebugPageData::IsAllowed() const
{
    // Needs the module to exist. GetInfo meets this by calling CanProvideInfo first; a new caller
    // has to check as well.
    const AdsPermissions permissions = Ads::UnsafeInstance()->Permissions();
    switch (_info.kind)
    {
    case ZQAdType::Banner:
        return permissions.isFooterAllowed;
    case ZQAdType::MediumRect:
        return permissions.isMrecAllowed;
    case ZQAdType::Interstitial:
        return permissions.isInterstitialAllowed;
    case ZQAdType::RewardedVideo:
        return permissions.isRewardedAllowed;
    }
    // Reached by a kind that has no case above, which then counts as not allowed.
    return false;
}

// Needs a unit, so call it after CanProvideInfo has returned true. The rewarded view replaces this
// test with its own.
bool AAdKindDebugPageData::IsLoaded() const
{
    return Unit()->IsLoaded();
}

// Has the same need of a unit. An empty class name shows as "Adapter: N/A".
std::string AAdKindDebugPageData::LoadedInfo() const
{
    const std::string adapter = Unit()->MediationAdapterClassName();
    return "Adapter: " + (adapter.empty() ? std::string("N/A") : AdapterName(adapter));
}

std::string AAdKindDebugPageData::GetInfo() const
{
    std::string text;
    if (!CanProvideInfo(text))
        return text;
    // An empty unit stands in when the kind is switched off, and the present permission tells the
    // two reasons apart. If the kind is allowed, the unit id must be what is lacking; otherwise
    // the line reads, for the footer, "STATUS: Footer off for this player, not allowed now". The
    // remaining lines follow in both cases.
    if (EmptyUnits::IsEmpty(*Unit()))
        text += std::string("STATUS: ") + _info.name + " off for this player, " +
                (IsAllowed() ? "no unit id" : "not allowed now") + "\n";
    // Asked once, so that the loaded line and the info line below cannot disagree within one text.
    const bool isLoaded = IsLoaded();
    AppendValue(text, _info.loadedLabel, isLoaded);
    // Read whether or not an ad is loaded, while the info line further down appears just for a
    // loaded one.
    const std::string adapter = Unit()->MediationAdapterClassName();
    AppendValue(text, "Previous ad info", "Adapter: " + (adapter.empty() ? std::string("N/A") : AdapterName(adapter)));
    if (isLoaded)
        AppendValue(text, _info.infoLabel, LoadedInfo());
    // Two kinds have this label, the footer and the medium rectangle, so the choice below has two
    // branches. Giving the label to another kind would show the rectangle's visibility for it.
    if (_info.visibleLabel)
    {
        const auto ads = Ads::UnsafeInstance();
        AppendValue(text, _info.visibleLabel,
                    _info.kind == ZQAdType::Banner ? ads->IsFooterVisible() : ads->IsMrecVisible());
    }
    return ColorUtilities::ToGray(Block(text));
}

std::string AAdKindDebugPageData::GetStats() const
{
    const auto ads = Ads::UnsafeInstance();
    if (!ads)
        return ColorUtilities::ToGray("Ads Instance is null");
    const AdsStats& stats = ads->Stats();
    std::string text;
    // at() throws on an empty list, so this must not be called for a kind without statistics.
    // AddReadouts keeps to that by leaving out the row for the footer.
    AppendValue(text, _info.statsLabels.at(0), stats.GetTotalImpressionsOfAdType(_info.kind));
    AppendValue(text, _info.statsLabels.at(1), stats.GetTotalDesiredImpressionsOfAdType(_info.kind));
    AppendValue(text, _info.statsLabels.at(2), stats.GetSuccessShowRatioOfAdType(_info.kind));
    return ColorUtilities::ToGray(Block(text));
}

std::string AAdKindDebugPageData::GetFiredEvents() const
{
    std::string text;
    for (const AdKindInfo::Counter& counter : _info.counters)
    {
        // A null function makes an empty line and its label is not read. The footer's list
        // therefore gives an empty line, two counts, another empty line and two more counts.
        if (counter.count)
            AppendValue(text, counter.label, counter.count());
        else
            text += "\n";
    }
    return Block(text);
}

std::string AAdKindDebugPageData::GetCurrentAdUnitIds() const
{
    const auto ads = Ads::UnsafeInstance();
    if (!ads)
        return "Ads Instance is null";
    // The wrapper comes from the ads module, not from the mediation that Unit() asks, and it may
    // not be bound even though the module exists.
    const IAdWrapper* wrapper = _info.wrapperOf(*ads);
    if (!wrapper)
        return std::string(_info.name) + " wrapper not bound yet";
    const IAdMediationUnit* unit = wrapper->CurrentUnit();
    // typeid on the dereferenced pointer names the unit's actual class, for instance a preloaded
    // or an empty one, not the interface. The null test has to come first because typeid throws on
    // a dereferenced null pointer.
    std::string text = "<b>Type:</b> " + (unit ? TypeName(typeid(*unit)) : std::string("NULL")) + "\n";
    text += "<b>Ad Unit ID:</b> " + wrapper->AdUnitId() + "\n";
    text += GetAmazonAdUnitIdInfo(wrapper->AmazonAdUnitId());
    // Adds nothing for the two banner kinds; the full-screen views override it with the fast
    // unit's id.
    return text + FastAdInfo();
}

// The views call this last in PopulatePage, so the readouts stand below the buttons. The rows hold
// `this`, so the view has to outlive them.
void AAdKindDebugPageData::AddReadouts()
{
    DebugMenuPage& page = Page();
    if (!_info.statsLabels.empty())
        page.AddLongText("Stats", [this] { return GetStats(); });
    page.AddLongText("Events", [this] { return GetFiredEvents(); });
    page.AddLongText("Current Ad Unit Ids", [this] { return GetCurrentAdUnitIds(); });
    page.AddLongText("Ad Bans", [this] { return Commons().GetAdBans(_info.kind); });
}

// The footer.

FooterAdDebugPageData::FooterAdDebugPageData(AdsDebugPageCommons& commons, DebugMenuPage& page,
                                             Ref<DebugMenuSystem> menuSystem)
    : AAdKindDebugPageData(FooterInfo, commons, page, std::move(menuSystem))
{
}

void FooterAdDebugPageData::PopulatePage()
{
    DebugMenuPage& page = Page();
    page.AddDualButtons(
        "Show Footer", [] { WithFooter([](FooterAd& footer) { footer.Show(); }); }, "Hide footer",
        [] { WithFooter([](FooterAd& footer) { footer.Hide(); }); });
    page.AddDualButtons(
        "Show Footer Top Centered", [] { WithFooter([](FooterAd& footer) { footer.ShowOnTop(); }); },
        "Show Footer Bottom Centered", [] { WithFooter([](FooterAd& footer) { footer.ShowOnBottom(); }); });
    page.AddButton("Remove all Footer visibility bans",
                   [] { AdVisibilityBanManager::RemoveAllBans(ZQAdType::Banner); });
    AddReadouts();
}

// The medium rectangle.

MrecAdDebugPageDebugData::MrecAdDebugPageDebugData(AdsDebugPageCommons& commons, DebugMenuPage& page,
                                                   Ref<DebugMenuSystem> menuSystem)
    : AAdKindDebugPageData(MrecInfo, commons, page, std::move(menuSystem))
{
}

// An empty result rejects the input. The parse alone decides: no range is checked, so a position
// outside the screen is accepted.
std::optional<int> MrecAdDebugPageDebugData::PositionValidation(const std::string& input)
{
    return TryParse<int>(input);
}

void MrecAdDebugPageDebugData::PopulatePage()
{
    DebugMenuPage& page = Page();
    page.AddButton("Set x,y to center of screen", [this] {
        // Whole pixels, with any half dropped: a 1080 by 1920 screen gives 540 and 960, and a
        // width of 1081 also gives 540. The inputs used below are assigned after this button is
        // made, which works because the function reads them when pressed.
        _x = Screen::Width() / 2;
        _y = Screen::Height() / 2;
        _xInput->ForceTextValue(ToText(_x));
        _yInput->ForceTextValue(ToText(_y));
    });
    // Typing a number changes just the stored coordinate. The ad and the placeholder stay where
    // they are until one of the buttons below is pressed.
    _xInput = page.AddTextWithInput<int>("X", PositionValidation, [this](int x) { _x = x; });
    _yInput = page.AddTextWithInput<int>("Y", PositionValidation, [this](int y) { _y = y; });
    // The numbers outlast the rows.
    _xInput->ForceTextValue(ToText(_x));
    _yInput->ForceTextValue(ToText(_y));
    // The wrapper of this moment: a later binding keeps the same wrapper.
    page.AddDualButtons(
        "Show mrec at x,y", [this] { ShowMrec(); }, "Show mrec center of screen",
        [] { WithMrec([](MrecAd& mrec) { mrec.Show(Screen::Width() / 2, Screen::Height() / 2, true); }); });
    page.AddDualButtons(
        "Show Mrec Top Centered", [] { WithMrec([](MrecAd& mrec) { mrec.ShowOnTop(); }); }, "Show Mrec Bottom Centered",
        [] { WithMrec([](MrecAd& mrec) { mrec.ShowOnBottom(); }); });
    page.AddDualButtons(
        "Hide mrec", [] { WithMrec([](MrecAd& mrec) { mrec.Hide(); }); }, "Remove all Mrec visibility bans",
        [] { AdVisibilityBanManager::RemoveAllBans(ZQAdType::MediumRect); });
    // This button and the pair below are kept, so that creating and destroying the placeholder can
    // swap which of them is active.
    _createPlaceholderButton =
        page.AddButton("Create Mrec Placeholder", [this] { CreateTempMrecPlaceholder(); }, "CreateTempMrecPlaceholder");
    _moveMrecAndPlaceholderButtons = page.AddDualButtons(
        "Move Placeholder to x,y", [this] { AdjustMrecPlaceholderPosition(); }, "Show Mrec at Placeholder",
        [this] {
            // Tested again at the press, because the placeholder can be gone by then.
            if (_mrecPlaceholder)
                WithMrec([this](MrecAd& mrec) { mrec.Show(*_mrecPlaceholder, true); });
        });
    // A placeholder that is already there keeps its buttons.
    _moveMrecAndPlaceholderButtons->Owner()->SetActive(static_cast<bool>(_mrecPlaceholder));
    // The opposite of the condition above, so one of the two rows is active at a time.
    // CreateTempMrecPlaceholder and DestroyTempMrecPlaceholder keep up this rule.
    _createPlaceholderButton->Owner()->SetActive(!_mrecPlaceholder);
    AddReadouts();
}

void MrecAdDebugPageDebugData::ShowMrec() const
{
    WithMrec([this](MrecAd& mrec) { mrec.Show(_x, _y, true); });
}

void MrecAdDebugPageDebugData::CreateTempMrecPlaceholder()
{
    // Keeps to one placeholder at a time. A second one would replace the reference and leave the
    // first on screen with nothing here to remove it.
    if (_mrecPlaceholder)
        return;
    // The buttons are null until PopulatePage has run, and this method can be called before that.
    if (_moveMrecAndPlaceholderButtons)
        _moveMrecAndPlaceholderButtons->Owner()->SetActive(true);
    if (_createPlaceholderButton)
        _createPlaceholderButton->Owner()->SetActive(false);

    const Ref<SceneObject> menu = MenuSystem()->Owner();
    const Ui::Node placeholder = Ui::Node(menu).Block(Color(1, 0, 1, 1)).Named("Mrec Placeholder");
    // Pressing the placeholder removes it, which also brings the create button back.
    placeholder.Button("Mrec Placeholder").Get<Ui::Button>()->OnClick.Add(placeholder.Object(), [this] {
        DestroyTempMrecPlaceholder();
    });
    // Keeps its initial value when no wrapper is bound, since the action does not run then.
    Vector2 size;
    WithMrec([&size](MrecAd& mrec) { size = mrec.SizeInPixels(); });
    const Vector3 scale = menu->LocalScale();
    // The menu's scale is divided out because the placeholder sits under the menu and is scaled
    // with it. With a width of 300 pixels and a scale of 2 the local width is 150 * 1.02 = 153,
    // which is 306 pixels on screen. The 2% makes it slightly larger than the ad, and the centred
    // pivot spreads the surplus evenly, 3 pixels to each side.
    placeholder.Size(size.x / scale.x * 1.02f, size.y / scale.y * 1.02f).Pivot(Ui::Anchor::Center);
    _mrecPlaceholder = placeholder.Get<Ui::RectTransform>();
    // Has to follow the assignment above, because it does nothing while the reference is empty.
    AdjustMrecPlaceholderPosition();
}

void MrecAdDebugPageDebugData::AdjustMrecPlaceholderPosition()
{
    // Uses the stored coordinates as the object's position. Without a placeholder the press has no
    // effect.
    if (_mrecPlaceholder)
        _mrecPlaceholder->Owner()->SetPosition({static_cast<float>(_x), static_cast<float>(_y), 0});
}

void MrecAdDebugPageDebugData::DestroyTempMrecPlaceholder()
{
    // OnDisable calls this whether or not a placeholder was made, so a missing one is a normal
    // case.
    if (!_mrecPlaceholder)
        return;
    _mrecPlaceholder->Owner()->Destroy();
    // Clearing the reference is what marks the placeholder as gone: the tests in the other methods
    // depend on it, and a new one can then be created.
    _mrecPlaceholder = {};
    if (_moveMrecAndPlaceholderButtons)
        _moveMrecAndPlaceholderButtons->Owner()->SetActive(false);
    if (_createPlaceholderButton)
        _createPlaceholderButton->Owner()->SetActive(true);
}

// The interstitials and the videos.

PreloadedAdUnit* AFullscreenAdDebugPageData::FastAdHandler() const
{
    // Gives null both for a missing unit and for a unit of another class, so one test covers the
    // two.
    const auto unit = dynamic_cast<const PreloadedAdUnit*>(Unit());
    // Unit() hands out a const pointer, but showing a fast ad needs a non-const unit, hence the
    // cast.
    return unit && unit->CanShowFastAd() ? const_cast<PreloadedAdUnit*>(unit) : nullptr;
}

void AFullscreenAdDebugPageData::PopulatePage()
{
    DebugMenuPage& page = Page();
    const FullscreenTexts& texts = Texts();
    page.AddButton(texts.show, [this] { Show(); });
    // The choice between button and text is made once, when the page is filled. A fast unit that
    // becomes available later gets its button at the next PopulatePage.
    if (FastAdHandler())
        page.AddButton(texts.forceShowFast, [this] {
            // Looked up again at the press, as the unit found while filling the page may have been
            // replaced or may no longer be able to show a fast ad.
            if (PreloadedAdUnit* handler = FastAdHandler())
                handler->ShowFastAd(CallbackActions());
        });
    else
        page.AddText(texts.fastUnitIdNotSet, "");
    AddReadouts();
}

InterstitialAdDebugPageData::InterstitialAdDebugPageData(AdsDebugPageCommons& commons, DebugMenuPage& page,
                                                         Ref<DebugMenuSystem> menuSystem)
    : AFullscreenAdDebugPageData(InterstitialInfo, commons, page, std::move(menuSystem))
{
}

const FullscreenCallbacks& InterstitialAdDebugPageData::Callbacks()
{
    // Built at the first call and kept until the program ends, so the returned reference can be
    // held. In the failure text {0} takes the cause and {1} the error.
    static const FullscreenCallbacks callbacks = LoggingCallbacks(
        {
            .shown = " interstitial",
            .closed = " interstitial ad closed",
            .requested = "Fast interstitial ad was requested",
            .failed = "Error loading fast ad: cause={0}, error={1}",
        },
        false);
    return callbacks;
}

void InterstitialAdDebugPageData::Show() const
{
    WithWrapper<InterstitialAd>(&Ads::Interstitial, [](InterstitialAd& interstitial) {
        // The wrapper takes three of the callbacks. The full set, with the message for a requested
        // fast ad, goes to ShowFastAd from the force button.
        const FullscreenCallbacks& callbacks = Callbacks();
        interstitial.Show(1.0f, InterstitialAd::CallbackActions{
                                    .onAdShown = callbacks.onAdShown,
                                    .onAdClosed = callbacks.onAdClosed,
                                    .onFastAdFailed = callbacks.onFastAdFailed,
                                });
    });
}

RewardedAdDebugPageData::RewardedAdDebugPageData(AdsDebugPageCommons& commons, DebugMenuPage& page,
                                                 Ref<DebugMenuSystem> menuSystem)
    : AFullscreenAdDebugPageData(RewardedInfo, commons, page, std::move(menuSystem))
{
}

const FullscreenCallbacks& RewardedAdDebugPageData::Callbacks()
{
    // Built once, as for the interstitial; the final `true` adds the messages for a reward and for
    // a cancelled ad.
    static const FullscreenCallbacks callbacks = LoggingCallbacks(
        {
            .shown = " rewarded",
            .closed = " rewarded ad closed",
            .requested = "Fast rewarded ad was requested",
            .failed = "Error loading fast rewarded ad: cause={0}, error={1}",
        },
        true);
    return callbacks;
}

void RewardedAdDebugPageData::Show() const
{
    WithWrapper<RewardedAd>(&Ads::Rewarded, [](RewardedAd& rewarded) {
        const FullscreenCallbacks& callbacks = Callbacks();
        // Designated initialisers must follow the order in which the members are declared, so
        // these lines cannot be rearranged freely.
        rewarded.Show(RewardedAd::CallbackActions{
            .onRewardUser = callbacks.onRewardUser,
            .onAdCancelled = callbacks.onAdCancelled,
            .onAdShown = callbacks.onAdShown,
            .onAdClosed = callbacks.onAdClosed,
            .onFastAdFailed = callbacks.onFastAdFailed,
        });
    });
}

// Asks the ads module's wrapper, where the base asks the mediation's unit. A missing module or
// wrapper counts as not loaded.
bool RewardedAdDebugPageData::IsLoaded() const
{
    const auto ads = Ads::UnsafeInstance();
    return ads && ads->Rewarded() && ads->Rewarded()->IsAvailable();
}

std::string RewardedAdDebugPageData::LoadedInfo() const
{
    // GetInfo calls this after finding both a unit and a loaded ad. An empty class name leaves
    // nothing after "Adapter: ", without the base's "N/A".
    return "Adapter: " + AdapterName(Unit()->MediationAdapterClassName());
}

}
