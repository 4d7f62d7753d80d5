/*
 * Checks who hears an Event: listeners are called in the order they were added, and changes made
 * during a call take effect from the next one. Listeners append to a shared string, so its text
 * shows both who was called and when.
 */
#include "runtime/event.h"

#include "runtime/exception.h"
#include "runtime/next_invocation.h"

#include <gtest/gtest.h>

#include <optional>

namespace Tumbletile
{
namespace
{

struct Listener : Tracked
{
    Listener(std::string& heard, char name) : heard(heard), name(name) {}
    void Hear() { heard += name; }

    std::string& heard;
    char name;
};

TEST(Event, RemovesTheLastEqualListenerAndDropsThoseWhoseObjectIsGone)
{
    std::string heard;
    Event<int> event;
    Listener a(heard, 'a');
    Listener b(heard, 'b');
    auto c = std::make_unique<Listener>(heard, 'c');
    for (Listener* listener : {&a, &b, &a, c.get()})
        event.Add(listener, &Listener::Hear);
    const Ref<Listener> watched = c.get();

    // The listeners are a, b, a, c. Taking away the later a leaves a, b, c, and c's object is
    // destroyed before the call, so "ab" remains. Removing the first a would give "ba".
    event.Remove(&a, &Listener::Hear);
    c.reset();
    event.Invoke(1);

    EXPECT_EQ(heard, "ab");
    EXPECT_THROW(watched->Hear(), NullReferenceException);
}

TEST(Event, ChangesDuringACallCountFromTheNextOne)
{
    std::string heard;
    Event<> event;
    Listener removed(heard, 'r');
    Listener added(heard, 'a');
    // The lambda refers to changer before it has its value. That works because the lambda runs in
    // Invoke, after Add has returned.
    const ListenerId changer = event.Add([&] {
        event.Remove(changer);
        event.Remove(&removed, &Listener::Hear);
        event.Add(&added, &Listener::Hear);
    });
    event.Add(&removed, &Listener::Hear);

    event.Invoke();
    event.Invoke();

    EXPECT_EQ(heard, "ra");
}

// The coroutine keeps references to both arguments, so they must outlive the task.
Task<> AwaitNext(Event<const std::string&>& event, std::string& heard)
{
    co_await NextInvocation(event);
    heard += "awaited ";
}

TEST(Event, NextInvocationEndsAtTheNextCallWhateverItCarriesAndTakesItsListenerAway)
{
    std::string heard;
    Event<const std::string&> loaded;
    std::optional<Task<>> fromInside;
    loaded.Add([&](const std::string& name) {
        heard += name + " ";
        if (!fromInside)
            fromInside = NextInvocation(loaded);
    });

    // The first call writes "home ", starts fromInside and then ends this wait. fromInside joined
    // during that call, so it ends at "gameplay". Both waits then remove their listeners, and one
    // is left.
    const Task<> awaiting = AwaitNext(loaded, heard);
    EXPECT_FALSE(awaiting.IsDone());
    loaded.Invoke("home");
    EXPECT_TRUE(awaiting.IsSucceeded());
    EXPECT_FALSE(fromInside->IsDone());
    loaded.Invoke("gameplay");
    loaded.Invoke("tester");

    EXPECT_EQ(heard, "home awaited gameplay tester ");
    EXPECT_TRUE(fromInside->IsSucceeded());
    EXPECT_EQ(loaded.Count(), 1u);
}

}
}
