/*
 * Drives the popup queue with popups that append a letter to a shared string, so that the string
 * records which were shown and in what order. Handlers queue themselves, RunSequence starts the
 * showing, and each Close lets the next one through until the sequence's task is done.
 */
#include "metagame/popups/popup_manager.h"
#include "support/engine_test.h"

namespace Tumbletile
{

namespace
{

/// A popup that is its own handler, and writes its name when it shows.
struct NamedPopup : Tracked, IPopup, IPopupHandler
{
    NamedPopup(std::string& shown, char name, int priority, SequencePriority sequence = SequencePriority::AfterChest)
        : shown(shown), name(name), priority(priority), sequence(sequence)
    {
    }

    void Show() override { shown += name; }
    SequencePriority GetSequencePriority() const override { return sequence; }
    int Priority() const override { return priority; }
    Ref<IPopup> HandlePopupToShow() override { return this; }

    // Held by reference, so the string must outlive the popup; the fixture's member does.
    std::string& shown;
    char name;
    int priority;
    SequencePriority sequence;
};

class PopupManagerTest : public EngineTest
{
protected:
    Task<> RunSequence() { return queue.InitialisePopupOrder(true, RewardsScreenOrigin::Home); }

    void Close()
    {
        queue.OnPopupClosed();
        RunFrames();
    }

    IPopupManager& queue = PopupManager::Instance();
    std::string shown;
};

TEST_F(PopupManagerTest, ShowsItsSequenceByPriorityOneAtATime)
{
    // Lower numbers show first, and -1 alone means not to show: -3 is negative too, yet comes
    // first.
    NamedPopup late(shown, 'c', 999), early(shown, 'a', -3), forced(shown, 'b', 0), hidden(shown, 'x', -1);
    NamedPopup otherSequence(shown, 'y', 0, SequencePriority::BeforeChest);
    // Sent twice, early still shows once.
    for (NamedPopup* handler : {&late, &early, &early, &hidden, &otherSequence})
        handler->SendMyselfToPopup();

    const Task<> sequence = RunSequence();
    // Added while 'a' is showing, priority 0 still goes ahead of the waiting 999, hence "abc".
    queue.ForceAddToQueue(forced, 0);
    EXPECT_EQ(shown, "a");
    Close();
    Close();
    EXPECT_EQ(shown, "abc");
    EXPECT_FALSE(sequence.IsDone());
    Close();
    EXPECT_TRUE(sequence.IsDone());
}

TEST_F(PopupManagerTest, DroppedAndDestroyedPopupsDoNotKeepASequenceWaiting)
{
    NamedPopup dropped(shown, 'x', 0), first(shown, 'a', 1);
    auto destroyed = std::make_unique<NamedPopup>(shown, 'y', 2);
    // Forced in before the sequence starts, this popup is dropped by the start and never shows.
    queue.ForceAddToQueue(dropped);
    first.SendMyselfToPopup();
    destroyed->SendMyselfToPopup();

    const Task<> sequence = RunSequence();
    // Destroyed while 'a' is still up, 'y' must leave the queue by itself, so that a single Close
    // ends the sequence.
    destroyed.reset();
    Close();
    EXPECT_EQ(shown, "a");
    EXPECT_TRUE(sequence.IsDone());
}

}

}
