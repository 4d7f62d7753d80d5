/*
 * Stands in for the system's tracking prompt with a two-button dialog, and keeps the answer in the
 * data cache. Once an answer is stored, the dialog does not open again.
 */
#include "platform/att/editor_att_provider.h"

#include "app_core/data/data_cache_lite.h"
#include "device/dialogs/system_dialog.h"
#include "foundation/cache/damaged_record.h"
#include "runtime/json_record.h"

namespace Tumbletile
{
namespace
{

constexpr const char* DataKey = "EditorAttProvider";

}

void EditorAttProvider::Data::Fields(JsonFields& field)
{
    field("WasAttShown", wasAttShown);
    field("IsAccepted", isAccepted);
}

// With no usable record the defaults apply, so the question counts as not yet asked.
EditorAttProvider::EditorAttProvider(bool simulatesIos)
    : _simulatesIos(simulatesIos), _data(LoadUnlessDamaged<Data, DataCacheLite>(DataKey).value_or(Data()))
{
}

bool EditorAttProvider::ShowAttPopup()
{
    if (_data.wasAttShown)
        return false;
    const Ref self(this);
    const Device::SystemDialog prompt("EditorAttPopup", "Tracking", "Allow this game to track you across other apps?");
    prompt.AddButton("AllowTracking", Tone::Go, "Allow", [self] { self->Answer(true); });
    prompt.AddButton("DenyTracking", Tone::Calm, "Deny", [self] { self->Answer(false); });
    return true;
}

void EditorAttProvider::Answer(bool isAccepted)
{
    // Stored before the event goes out, so that a listener asking this provider again already gets
    // the new answer.
    _data = {.wasAttShown = true, .isAccepted = isAccepted};
    DataCacheLite::SaveData(DataKey, _data);
    OnAttPopupClosed.Invoke(isAccepted);
}

}
