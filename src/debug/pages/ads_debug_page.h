#pragma once

#include "debug/menu/debug_menu_page.h"

#include <memory>

namespace Tumbletile
{

class IMediation;
class PreloadedAdUnit;
enum class ZQAdType;

/// What the five views of the ads page share: the mediation and the bans.
class AdsDebugPageCommons
{
public:
    /// The ads module's mediation, or null before it has one.
    IMediation* Mediation() const;
    /// The mediation's own inspector, when there is a mediation.
    void OpenAdDebugger() const;
    /// A bold heading and a line for each ban of the kind, in the order they were added.
    std::string GetAdBans(ZQAdType type) const;
};

/// One view of the ads page. The page calls `PopulatePage` after its own rows, and the view appends its rows.
class AAdsDebugPageData
{
public:
    AAdsDebugPageData(AdsDebugPageCommons& commons, DebugMenuPage& page, Ref<DebugMenuSystem> menuSystem)
        : _commons(commons), _page(page), _menuSystem(std::move(menuSystem))
    {
    }
    virtual ~AAdsDebugPageData() = default;

    virtual std::string Name() const = 0;
    virtual void PopulatePage() = 0;
    /// Each frame while the page shows.
    virtual void Update() {}
    /// When the page hides.
    virtual void OnDisable() {}
    /// A text that stands at the top of every view.
    virtual std::string CommonlyNeededInfo() { return ""; }

    static std::string GetAmazonAdUnitIdInfo(const std::string& adUnitId);
    /// `handler` may be null.
    static std::string GetFastAdUnitIdInfo(const PreloadedAdUnit* handler);

protected:
    AdsDebugPageCommons& Commons() const { return _commons; }
    DebugMenuPage& Page() const { return _page; }
    const Ref<DebugMenuSystem>& MenuSystem() const { return _menuSystem; }

private:
    AdsDebugPageCommons& _commons;
    DebugMenuPage& _page;
    Ref<DebugMenuSystem> _menuSystem;
};

class GeneralAdsDebugPageData;
class FooterAdDebugPageData;
class MrecAdDebugPageDebugData;
class InterstitialAdDebugPageData;
class RewardedAdDebugPageData;

/// A test device's page of the advertising module: a general view, and one for each kind of ad, chosen by the buttons
/// at its top. Each choice rebuilds the page.
class AdsDebugPage final : public DebugMenuPage
{
public:
    AdsDebugPage();
    ~AdsDebugPage() override;

    static std::optional<Color> TabColor() { return Color::Bytes(229, 177, 255); }
    std::string PageTitle() const override { return "Ads"; }

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void PopulateAndRecreateButtons(AAdsDebugPageData& debugPageDataClass, int indexOfButtonClicked);

private:
    std::vector<Ref<Ui::Button>> AddButtons();
    static void ChangeButtonColors(const std::vector<Ref<Ui::Button>>& buttons);
    static void MarkButtonAsClicked(const std::vector<Ref<Ui::Button>>& buttons, int index);
    void AddCommonlyNeededInfo(const std::vector<AAdsDebugPageData*>& views);

    std::unique_ptr<AdsDebugPageCommons> _commons;
    std::unique_ptr<GeneralAdsDebugPageData> _generalDebugPageData;
    std::unique_ptr<FooterAdDebugPageData> _footerDebugPageData;
    std::unique_ptr<MrecAdDebugPageDebugData> _mrecPageDebugData;
    std::unique_ptr<InterstitialAdDebugPageData> _interstitialDebugPageData;
    std::unique_ptr<RewardedAdDebugPageData> _rewardedDebugPageData;
};

}
