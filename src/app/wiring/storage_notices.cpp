#include "app/wiring/storage_notices.h"

#include "engine/storage/prefs.h"
#include "kit/canvases.h"
#include "kit/dialog.h"
#include "runtime/main_thread.h"

namespace Tumbletile
{
namespace
{

/// Above the device's own dialogs.
constexpr int NoticeOrder = 500;

Ref<SceneObject> ShowNotice(const Kit::Text& message)
{
    const Ui::Node canvas = Kit::Canvas("StorageNoticeCanvas", Kit::Layer::SystemDialogs, {}, NoticeOrder);
    canvas->MakePersistent();
    const auto dialog =
        Kit::Dialog(canvas, "StorageNotice", Localized("storage_title", "Saved game"), {.closable = false});
    Kit::Body(dialog.body, message);
    const Ref<Ui::Button> ok =
        Kit::Button(dialog.body, "StorageNoticeOk", Kit::Tone::Go, Localized("storage_ok", "OK"));
    ok->OnClick.Add([canvas] { canvas->Destroy(); });
    return canvas;
}

void WarnOfFailedWrites()
{
    const Ref<SceneObject> notice = ShowNotice(Localized(
        "storage_write_failed", "Your progress cannot be saved right now. Is the disk full? The game keeps trying."));
    Prefs::OnWriteRecovered().Add(notice, &SceneObject::Destroy);
}

}

void ConnectStorageNotices()
{
    if (Prefs::ConditionAtOpen() == Prefs::Condition::Restored)
    {
        ShowNotice(Localized("storage_restored", "Your saved game was damaged, so the last good copy was restored. "
                                                 "Your latest progress may be missing."));
    }
    else if (Prefs::ConditionAtOpen() == Prefs::Condition::Lost)
    {
        ShowNotice(Localized("storage_lost", "Your saved game was damaged and could not be restored, so the game "
                                             "starts anew. The damaged file was kept."));
    }

    // Posted, because the last commits happen when no object may be made any more.
    Prefs::OnWriteFailed().Add([](const std::string&) { MainThread::Post(WarnOfFailedWrites); });
}

}
