/*
 * Fills the ads page with buttons and the rows of one of five views, which share one
 * AdsDebugPageCommons. OnStart makes the views and shows the general one. A button then clears the
 * page and builds it again for its own view. The rows common to all views come first, then a
 * heading with the view's name, then the rows that the view adds itself through PopulatePage.
 */
#include "debug/pages/ads_debug_page.h"

#include "ads/ads.h"
#include "ads/bans/ad_visibility_ban_manager.h"
#include "ads/mediation/mediation.h"
#include "ads/units/preloaded_ad_unit.h"
#include "debug/pages/ads_debug_page_data.h"
#include "engine/ui/button.h"
#include "foundation/utilities/ui_utilities.h"

namespace Tumbletile
{
namespace
{

constexpr const char* RequestsDisabled = "Requests disabled for this type";

}

IMediation* AdsDebugPageCommons::Mediation() const
{
    // There may be no ads instance, which gives the same null as an instance that has no mediation
    // yet.
    const auto ads = Ads::UnsafeInstance();
    return ads ? ads->Mediation() : nullptr;
}

void AdsDebugPageCommons::OpenAdDebugger() const
{
    if (IMediation* mediation = Mediation())
        mediation->OpenAdDebugger();
}

std::string AdsDebugPageCommons::GetAdBans(ZQAdType type) const
{
    std::string text = UiUtilities::Bold(EnumName(type) + " bans:");
    const auto bans = AdVisibilityBanManager::Bans(type);
    if (bans.empty())
        return text + "\nNo bans added";
    // The line break leads each ban, so the list adds none at its end.
    for (const AdVisibilityBan& ban : bans)
        text += "\n" + ban.ToString();
    return text;
}

std::string AAdsDebugPageData::GetAmazonAdUnitIdInfo(const std::string& adUnitId)
{
    return "<b>Amazon Ad Unit ID:</b> " + (adUnitId.empty() ? std::string(RequestsDisabled) : adUnitId);
}

std::string AAdsDebugPageData::GetFastAdUnitIdInfo(const PreloadedAdUnit* handler)
{
    // A null handler and one that cannot show fast ads read the same. Past this check, ID and
    // adapter are tested apart, so one can show its value while the other still shows a hint.
    if (!handler || !handler->CanShowFastAd())
        return Format("<b>Fast Ad Unit ID:</b> {0}", RequestsDisabled);
    const std::string& id = handler->FastAdUnitId();
    const std::string& adapter = handler->LastFastAdAdapterName();
    return Format("<b>Fast Ad Unit ID:</b> {0}", id.empty() ? "Load a fast ad to get the ID" : id) + "\n" +
           Format("<b>Fast Ad Adapter:</b> {0}", adapter.empty() ? "Load a fast ad to get the adapter" : adapter);
}

// Defined here, where the view classes are complete: the header only declares them, and unique_ptr
// needs the full type to delete one.
AdsDebugPage::AdsDebugPage() = default;
AdsDebugPage::~AdsDebugPage() = default;

void AdsDebugPage::OnStart()
{
    _commons = std::make_unique<AdsDebugPageCommons>();
    AdsDebugPageCommons& commons = *_commons;
    _generalDebugPageData = std::make_unique<GeneralAdsDebugPageData>(commons, *this, MenuSystem());
    _mrecPageDebugData = std::make_unique<MrecAdDebugPageDebugData>(commons, *this, MenuSystem());
    _interstitialDebugPageData = std::make_unique<InterstitialAdDebugPageData>(commons, *this, MenuSystem());
    _rewardedDebugPageData = std::make_unique<RewardedAdDebugPageData>(commons, *this, MenuSystem());
    _footerDebugPageData = std::make_unique<FooterAdDebugPageData>(commons, *this, MenuSystem());
    PopulateAndRecreateButtons(*_generalDebugPageData, 0);
}

void AdsDebugPage::OnUpdate()
{
    // OnStart makes all the views together, so testing one stands for the rest.
    if (!_generalDebugPageData)
        return;
    _generalDebugPageData->Update();
    _mrecPageDebugData->Update();
    _interstitialDebugPageData->Update();
}

void AdsDebugPage::OnDisable()
{
    if (_mrecPageDebugData)
        _mrecPageDebugData->OnDisable();
}

// The index is the button's position in the result of AddButtons: 0 general, 1 footer, 2 mrec, 3
// interstitial, 4 rewarded. It must belong to the view passed with it, or the wrong button is
// marked.
void AdsDebugPage::PopulateAndRecreateButtons(AAdsDebugPageData& debugPageDataClass, int indexOfButtonClicked)
{
    ClearPage();
    const auto buttons = AddButtons();
    ChangeButtonColors(buttons);
    MarkButtonAsClicked(buttons, indexOfButtonClicked);
    AddCommonlyNeededInfo({_footerDebugPageData.get(), _mrecPageDebugData.get(), _interstitialDebugPageData.get(),
                           _rewardedDebugPageData.get()});
    AddLongText(ColorUtilities::ToBlue("Showing Data For: " + debugPageDataClass.Name()), "");
    debugPageDataClass.PopulatePage();
}

std::vector<Ref<Ui::Button>> AdsDebugPage::AddButtons()
{
    const auto general = AddButton(
        "Show General Ads Data", [this] { PopulateAndRecreateButtons(*_generalDebugPageData, 0); },
        "PopulateAndRecreateButtons");
    const auto footerAndMrec = AddDualButtons(
        "Show Footer Data", [this] { PopulateAndRecreateButtons(*_footerDebugPageData, 1); }, "Show Mrec Data",
        [this] { PopulateAndRecreateButtons(*_mrecPageDebugData, 2); });
    const auto fullscreen = AddDualButtons(
        "Show Interstitial Data", [this] { PopulateAndRecreateButtons(*_interstitialDebugPageData, 3); },
        "Show Rewarded Data", [this] { PopulateAndRecreateButtons(*_rewardedDebugPageData, 4); });
    return {general->Button(), footerAndMrec->LeftButton(), footerAndMrec->RightButton(), fullscreen->LeftButton(),
            fullscreen->RightButton()};
}

void AdsDebugPage::ChangeButtonColors(const std::vector<Ref<Ui::Button>>& buttons)
{
    for (const auto& button : buttons)
    {
        Ui::ColorBlock colors = button->Colors();
        // MarkButtonAsClicked disables the chosen button, so the disabled colour, green here, is
        // what marks it.
        colors.disabled = Color(0, 1, 0, 1);
        button->SetColors(colors);
    }
}

void AdsDebugPage::MarkButtonAsClicked(const std::vector<Ref<Ui::Button>>& buttons, int index)
{
    // An index outside the list marks no button.
    if (index >= 0 && index < static_cast<int>(buttons.size()))
        buttons[index]->SetInteractable(false);
}

void AdsDebugPage::AddCommonlyNeededInfo(const std::vector<AAdsDebugPageData*>& views)
{
    // Passes a function rather than a finished text. It holds the bare view pointer, so the view
    // must outlive the row.
    for (AAdsDebugPageData* view : views)
        AddLongText("", [view] { return view->CommonlyNeededInfo(); });
}

}
