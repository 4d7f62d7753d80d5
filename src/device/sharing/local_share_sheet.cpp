/*
 * Answers a share request either from the setting `share_result` or from a dialog that offers to
 * copy the text. Both ways end in Finish, which journals the request with its result and then
 * queues the caller's callback.
 */
#include "device/dialogs/system_dialog.h"
#include "device/journal.h"
#include "device/later.h"
#include "device/settings.h"
#include "device/sharing/share_sheet.h"
#include "engine/input/clipboard.h"
#include "kit/kit.h"
#include "runtime/call_if_set.h"

namespace Tumbletile::Device
{

namespace
{

constexpr float PreviewWidth = 680;

// The callback is copied out of the request, because the reference may be dead by the time Later
// runs it. A request without a callback is still journaled.
void Finish(const ShareSheet::Request& request, ShareResult result)
{
    Json entry = Json::Object();
    entry.Set("target", request.targetApp);
    entry.Set("preferred", ToJson(request.preferredApps));
    entry.Set("title", request.title);
    entry.Set("subject", request.subject);
    entry.Set("text", request.text);
    entry.Set("file", request.fileName);
    entry.Set("result", EnumName(result));
    Journal::Write("shares", entry);
    Later([onResult = request.onResult, result] { CallIfSet(onResult, result); });
}

/// There is no other app to hand the message to, so the sheet offers the clipboard.
void ShowSheet(const ShareSheet::Request& request)
{
    const Kit::Text title = request.title.empty() ? Localized("share_sheet_title", "Share") : Kit::Text(request.title);
    const SystemDialog sheet("ShareSheet", title, request.text);
    // A request without a file gets no icon. The picture is scaled to the preview's width and
    // keeps its proportions: 1360 by 800 is halved to 680 by 400.
    if (const Sprite picture = request.file.empty() ? Sprite() : Sprite::FromEncoded(request.file))
        sheet.Body().Icon(picture).Size(picture.Size() * (PreviewWidth / picture.Size().x));

    sheet.AddButton("ShareCopy", Tone::Go, Localized("share_sheet_copy", "Copy message"), [request] {
        // Only the text reaches the clipboard, and copying it already counts as Shared.
        Clipboard::SetText(request.text);
        Finish(request, ShareResult::Shared);
    });
    sheet
        .AddButton("ShareCancel", Tone::Calm, Localized("share_sheet_cancel", "Cancel"),
                   [request] { Finish(request, ShareResult::NotShared); })
        .With<Kit::BackKeyShortcut>();
}

class LocalShareSheet : public ShareSheet
{
public:
    void Share(Request request) override
    {
        // A setting that is absent or cannot be read as a ShareResult gives nullopt, and so the
        // sheet.
        if (const auto result = Settings::Get<std::optional<ShareResult>>("share_result", std::nullopt))
            Finish(request, *result);
        else
            ShowSheet(request);
    }
};

}

std::unique_ptr<ShareSheet> ShareSheet::MakeLocal()
{
    return std::make_unique<LocalShareSheet>();
}

}
