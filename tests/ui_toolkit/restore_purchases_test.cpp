#include "engine/ui/node.h"
#include "store/market/editor_market.h"
#include "store/market/market.h"
#include "store/market/market_manager.h"
#include "store/purchase/store_loading_screen_controller.h"
#include "support/engine_test.h"
#include "ui_toolkit/settings/services/restore_purchase_common.h"
#include "ui_toolkit/settings/services/settings_restore_purchases_entry.h"

namespace Tumbletile
{

namespace
{

// It reports itself ready but only counts restore requests. A request therefore stays open until a
// test invokes one of the events.
class SlowMarket final : public EditorMarket
{
public:
    ModuleStatus Status() const override { return ModuleStatus::Ready; }
    bool PurchaseProduct(const std::string&) override { return false; }
    void RestorePurchasedProducts() override { ++requests; }

    int requests = 0;
};

class RestorePurchasesTest : public EngineTest
{
protected:
    void OpenMarket() { SceneObject::Create("Market")->Add<MarketManager>(market); }

    void Click()
    {
        RestorePurchaseCommon::RestorePurchasesClicked([this] { steps += "finish "; }, [this] { steps += "success "; },
                                                       [this] { steps += "fail "; });
    }

    void CloseAlert(const std::string& title)
    {
        Until(title);
        Tap("OK");
        RunSeconds(0.3);
    }

    std::shared_ptr<SlowMarket> market = std::make_shared<SlowMarket>();
    std::string steps;
};

TEST_F(RestorePurchasesTest, FailsAtOnceWithoutAMarketAndTakesOneRequestAtATime)
{
    // No market exists yet, so the request fails without waiting. The finish callback comes before
    // the one that tells the outcome.
    Click();
    CloseAlert("Fail");

    OpenMarket();
    Click();
    // A click while a request is open is dropped, and so is the second answer below. The steps
    // therefore gain a single finish and success from two clicks and two events.
    Click();
    EXPECT_EQ(market->requests, 1);
    market->OnRestoreProductsSuccess.Invoke();
    market->OnRestoreProductsSuccess.Invoke();
    CloseAlert("Success");
    EXPECT_EQ(steps, "finish fail finish success ");
}

TEST_F(RestorePurchasesTest, TheRowCoversTheScreenUntilItsAlertIsClosed)
{
    OpenMarket();
    const Ui::Node canvas = Ui::Node::Canvas("Canvas");
    canvas.Button("Behind").Get<Ui::Button>()->OnClick.Add([this] { steps += "tap "; });
    BuildStoreLoadingScreen(canvas);
    const auto entry = std::make_shared<SettingsRestorePurchasesEntry>();
    // Saving the row's value is what starts the restore here, with no button involved.
    entry->SaveValue(entry);
    RunFrames(2);
    // This tap hits the spot of the button behind while the request is open, and the loading
    // screen has to swallow it. The one tap in steps comes from after the alert, which also proves
    // that the cover is gone.
    TapAt({270, 480});
    market->OnRestoreProductsFailure.Invoke("offline");
    CloseAlert("Restore Purchases Fail");
    Tap("Behind");
    EXPECT_EQ(steps, "tap ");
}

}

}
