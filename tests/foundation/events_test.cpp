/*
 * Checks two ways of sending messages: events that call listeners tied to scene objects, and
 * mediator buses that each carry one family of messages. In the event tests listeners append to
 * one string, so the expected text shows who was called and in which order. The mediator tests
 * reach their buses through the static MediatorLocator, where a family has a single bus, created
 * on first need.
 */
#include "foundation/events/base_events_manager.h"
#include "foundation/events/engine_value_events.h"
#include "foundation/mediator/mediator_locator.h"
#include "foundation/mediator/mediator_locator_debugger.h"
#include "foundation/mediator/vip_events.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace Tumbletile
{

// Subscribed to but never raised, so the tracker has an event without calls to report. It is
// printed there as Ping.
struct SkarvetPing : IVipEvent
{
};

namespace
{

using testing::ElementsAre;

// Holds the two events and the string shared by their listeners. Hearer's callbacks write to the
// same heard that RaiseBoth clears, fills and returns.
class GameEventTest : public EngineTest
{
protected:
    /// An object that notes its name when it hears either event.
    Ref<SceneObject> Hearer(const std::string& name)
    {
        const auto object = SceneObject::Create(name);
        Listen(object, one, [this, name] { heard += name; });
        Listen(object, two, [this, name] { heard += name; });
        return object;
    }

    std::string RaiseBoth()
    {
        heard.clear();
        one.Invoke(1);
        heard += " ";
        two.Invoke(1, 2);
        return heard;
    }

    IntEvent one;
    IntIntEvent two;
    std::string heard;
};

TEST_F(GameEventTest, DeliversByPositionInOppositeOrders)
{
    const auto a = Hearer("A");
    const auto b = Hearer("B");
    // The first event calls from the last place to the first, the second from the first to the
    // last.
    EXPECT_EQ(RaiseBoth(), "BA AB");

    a->SetActive(false);
    // C takes place 0, which A left, so the places are now C, B.
    const auto c = Hearer("C");
    EXPECT_EQ(RaiseBoth(), "BC CB");

    // Once nobody is listening, places are handed out from 0 again. By the rule of the most
    // recently vacated place A would get 1, and the result would be "AB BA".
    c->SetActive(false);
    b->SetActive(false);
    a->SetActive(true);
    b->SetActive(true);
    EXPECT_EQ(RaiseBoth(), "BA AB");

    // Newcomers take the most recently vacated place first.
    c->SetActive(true);
    // A leaves place 0 and then B place 1, so D gets 1 and E gets 0: the places become E, D, C.
    a->SetActive(false);
    b->SetActive(false);
    const auto d = Hearer("D");
    const auto e = Hearer("E");
    EXPECT_EQ(RaiseBoth(), "CDE EDC");
}

TEST_F(GameEventTest, ACallbackMayChangeTheListeners)
{
    const auto first = SceneObject::Create("first");
    Ref<SceneObject> disabled;
    Ref<SceneObject> destroyed;
    // The captures must be by reference, since disabled and destroyed are filled in only after
    // this listener has joined. It joins first so that it runs before the others.
    Listen(first, two, [&] {
        first->SetActive(false);
        disabled->SetActive(false);
        destroyed->DestroyNow();
        Hearer("N");
    });
    disabled = Hearer("A");
    destroyed = Hearer("B");

    two.Invoke(1, 2);
    // A was disabled during the raise but is still called. B was destroyed and is skipped, and N,
    // who joined meanwhile, waits for the next raise.
    EXPECT_EQ(heard, "A");
    EXPECT_EQ(RaiseBoth(), "N N");
}

TEST_F(GameEventTest, TheEventsManagerIsFoundOnceLoaded)
{
    Listen(SceneObject::Create("Input"), BaseEventsManager::DisableInputEvent(), [this] { heard += "off"; });
    EXPECT_FALSE(BaseEventsManager::Get());
    SceneObject::Create("Events")->Add<BaseEventsManager>();
    BaseEventsManager::Get()->OnEnableInput();
    BaseEventsManager::Get()->OnDisableInput();
    EXPECT_EQ(heard, "off");
}

struct VipListener
{
    std::vector<bool> values;

    void OnChanged(const VipStatusChangedEvent& message) { values.push_back(message.value); }
    void OnPing(const SkarvetPing&) {}
};

using MediatorTest = EngineTest;

TEST_F(MediatorTest, UnsubscribingTakesOneOccurrence)
{
    auto& bus = MediatorLocator::ResolveOrRegister<IVipEvent>();
    VipListener listener;
    bus.Subscribe<VipStatusChangedEvent>(&listener, &VipListener::OnChanged);
    bus.Subscribe<VipStatusChangedEvent>(&listener, &VipListener::OnChanged);
    bus.Raise(VipStatusChangedEvent(true));
    // Two subscriptions delivered true twice. This takes away one of them, so false arrives once.
    bus.Unsubscribe<VipStatusChangedEvent>(&listener, &VipListener::OnChanged);
    bus.Raise(VipStatusChangedEvent(false));

    EXPECT_THAT(listener.values, ElementsAre(true, true, false));
    EXPECT_TRUE(bus.History().GetCompleteHistory().empty());
}

TEST_F(MediatorTest, ARequestWaitsForItsFirstResponder)
{
    auto& bus = MediatorLocator::ResolveOrRegister<IVipEvent>();
    EXPECT_FALSE(bus.TryRequest<VipStatusRequest>());
    const auto answer = bus.RequestAsync<VipStatusRequest>();
    EXPECT_TRUE(bus.TryRegisterResponse<VipStatusRequest>([] { return VipStatusRequest(true); }));
    EXPECT_FALSE(bus.TryRegisterResponse<VipStatusRequest>([] { return VipStatusRequest(false); }));
    // A responder is there already, yet the answer is missing after 0.4 seconds and present by
    // 0.6, so a pending request looks for one at intervals.
    RunSeconds(0.4);
    EXPECT_FALSE(answer.IsDone());
    RunSeconds(0.2);
    EXPECT_TRUE(answer.Result().value);

    // Unlike TryRegisterResponse, this replaces the responder already in place.
    bus.RegisterResponse<VipStatusRequest>([] { return VipStatusRequest(false); });
    EXPECT_FALSE(bus.TryRequest<VipStatusRequest>()->value);
}

TEST_F(MediatorTest, AFamilyHasOneBus)
{
    MediatorLocator::RegisterCoreMediator();
    EXPECT_EQ(&MediatorLocator::ResolveOrRegister<ICoreEvent>(), MediatorLocator::CoreMediator());
    EXPECT_FALSE(MediatorLocator::TryRegister<ICoreEvent>(false, false));
    EXPECT_THROW(MediatorLocator::TryRegister<ICoreEvent>(true, false), InvalidOperationException);

    MediatorLocator::Locator().Remove<IMediator>();
    // Taking out IMediator leaves the core bus resolvable. Removing the ICoreEvent family is what
    // clears it.
    EXPECT_EQ(MediatorLocator::Locator().Resolve<IMediator>(), MediatorLocator::CoreMediator());
    MediatorLocator::Remove<ICoreEvent>();
    EXPECT_EQ(MediatorLocator::CoreMediator(), nullptr);
}

TEST_F(MediatorTest, AHistoryIsReplayedAndCounted)
{
    MediatorLocator::RegisterCoreMediator();
    MediatorLocatorDebugger::SetupMediatorTrackers();
    auto& bus = MediatorLocator::ResolveOrRegister<IVipEvent>(true);
    bus.Raise(VipStatusChangedEvent(true));
    bus.Raise(VipStatusChangedEvent(false));
    bus.Raise(VipStatusRequest(false));

    VipListener listener;
    const auto note = [&](const VipStatusChangedEvent& message) { listener.OnChanged(message); };
    // Ascending replays the newest first: false, then true. The request raised third is of another
    // type and is left out.
    bus.History().ReceiveCompleteHistoryOf<VipStatusChangedEvent>(note, CallOrder::Ascending);
    bus.History().ReceiveFirstMessage<VipStatusChangedEvent>(note);
    bus.History().ReceiveLastMessage<VipStatusChangedEvent>(note);
    EXPECT_THAT(listener.values, ElementsAre(false, true, true, false));

    bus.SubscribeFrom(&listener, &VipListener::OnChanged, &VipListener::OnPing);
    const auto* tracker = MediatorLocatorDebugger::Resolve<IVipEvent>();
    // Both raises count although they came before SubscribeFrom. VipStatusRequest was raised too,
    // but nothing subscribes to it and it is not listed.
    EXPECT_EQ(tracker->ToString(), "<color=green>Event: VipStatusChangedEvent - Called: 2 time(s)</color>\n"
                                   "<color=red>Event: Ping - Called: 0 time(s)</color>\n");
    EXPECT_EQ(tracker->GetCalledMethods(), "Name: VipStatusChangedEvent, invoked: 2 times.\n");
    EXPECT_EQ(tracker->GetNotCalledMethods(), "Name: Ping\n");
    EXPECT_EQ(MediatorLocatorDebugger::Resolve<ICoreEvent>(), nullptr);
}

}

}
