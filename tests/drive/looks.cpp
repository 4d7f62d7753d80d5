/*
 * Checks how a screen looks and scrolls lists, by walking the live UI objects. Both entry points
 * first run the game for a fixed time; then one saves a picture and inspects the visible items,
 * and the other repeats a search until a list can be scrolled.
 */
#include "drive/looks.h"

#include "drive/driver.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/inspect.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "runtime/strings.h"

namespace Tumbletile
{
namespace
{

constexpr double SecondsToSettle = 0.7;

// Tells a key by its underscore, lower case and lack of spaces: "level_title" is raw,
// "Level_title" is not. A brace or "@@" makes any text raw.
bool IsRaw(const std::string& text)
{
    const bool isKey = Strings::Contains(text, "_") && !Strings::Contains(text, " ") && text == Strings::ToLower(text);
    return isKey || Strings::Contains(text, "{") || Strings::Contains(text, "@@");
}

bool TryScrollTo(const std::string& name)
{
    for (const auto& list : World::FindAll<Ui::ScrollView>())
    {
        for (const auto& item : list->Owner()->GetAllInChildren<Ui::RectTransform>())
        {
            const Ref<Ui::Label> label = item->Owner()->Get<Ui::Label>();
            // A label is known by its text as it shows too, without its tags and line ends.
            const bool isCalled =
                item->Owner()->Name() == name ||
                (label && (label->Text() == name || Strings::Replace(label->PlainText(), "\n", " ") == name));
            if (list->Vertical() && isCalled)
            {
                list->CenterOn(*item);
                return true;
            }
        }
    }
    return false;
}

}

void LookAt(Driver& driver, const std::string& name)
{
    driver.RunSeconds(SecondsToSettle);
    // Saved before the checks, so that a failure below still leaves a picture to look at.
    driver.Shot("tour/" + name + ".png");
    for (const Ui::VisibleItem& item : Ui::ListVisible())
    {
        const Ref<Ui::Label> label = item.object->Get<Ui::Label>();
        if (label && label->Lines().Overflows())
            throw StepFailed("'" + item.text + "' does not fit in " + item.object->Path());
        if (IsRaw(item.text))
            throw StepFailed("'" + item.text + "' is not meant for a player, in " + item.object->Path());
    }
}

void ScrollTo(Driver& driver, const std::string& name)
{
    driver.RunSeconds(SecondsToSettle);
    // The search is itself the condition, so a list that appears late is still found, and the
    // scrolling happens on the try that finds it.
    driver.RunUntil([&] { return TryScrollTo(name); }, "a list with '" + name + "'");
}

}
