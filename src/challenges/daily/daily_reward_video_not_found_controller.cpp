/*
 * Runs a dialog that opens on its searching face and turns to its not-found face when a delay runs
 * out. Show starts that delay and Hide stops it, and both buttons lead to Hide, so a dialog closed
 * early has no routine left to switch its faces. The builder puts both faces in one well and hands
 * them to the controller.
 */
#include "challenges/daily/daily_reward_video_not_found_controller.h"

#include "engine/scene/waits.h"
#include "kit/kit.h"

namespace Tumbletile
{

void DailyRewardVideoNotFoundController::OnCreate()
{
    _ui.closeButton->OnClick.Add(this, &DailyRewardVideoNotFoundController::Hide);
    _ui.okButton->OnClick.Add(this, &DailyRewardVideoNotFoundController::Hide);
}

void DailyRewardVideoNotFoundController::Show()
{
    // Sets both faces anew, since an earlier run may have left the not-found one showing.
    _ui.searching->SetActive(true);
    _ui.notFound->SetActive(false);
    Owner()->SetActive(true);
    _isOpen = true;
    // Showing it again starts the wait over: shown at 0 and again at 6 seconds, it turns at 16,
    // where the first routine would have turned it at 10.
    _delayForNotFound.Stop();
    _delayForNotFound = StartRoutine(DelayForNotFoundFace());
}

void DailyRewardVideoNotFoundController::Hide()
{
    _delayForNotFound.Stop();
    Owner()->SetActive(false);
    _isOpen = false;
}

Task<> DailyRewardVideoNotFoundController::DelayForNotFoundFace()
{
    co_await Delay(DelayForNotFound);
    _ui.searching->SetActive(false);
    _ui.notFound->SetActive(true);
}

Ref<DailyRewardVideoNotFoundController> BuildDailyRewardVideoNotFound(Ui::Node parent)
{
    const auto dialog =
        Kit::Dialog(parent, "DailyVideoSearch", Localized("dez_daily_gift_video_title", "Gift video"), {.width = 780});
    const auto well = Kit::Well(dialog.body).Height(300);
    const auto searching = well.Column({.spacing = 24}).Named("Searching");
    Kit::Spinner(searching, 120, Kit::Palette::FaintInk);
    Kit::Body(searching, Localized("dez_daily_gift_video_searching", "Looking for a video…"));
    const auto notFound = well.Column({.spacing = 24}).Named("NotFound").Hidden();
    Kit::Icon(notFound, "icons/video", 120);
    Kit::Body(notFound, Localized("dez_daily_gift_video_not_found", "No video right now. We'll keep looking!"));
    const auto ok = Kit::Button(dialog.body, "Ok", Tone::Go, Localized("dez_daily_gift_video_ok", "OK"));
    return dialog.root.Add<DailyRewardVideoNotFoundController>({
        .searching = searching,
        .notFound = notFound,
        .closeButton = dialog.close,
        .okButton = ok,
    });
}

}
