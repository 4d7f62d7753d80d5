/*
 * Exercises the ways in which parts of the game reach each other: dispatchers, signals, reflection
 * by name, services, singletons, the main thread queue, frame callbacks and the logger. Callbacks
 * append short marks to one string in the fixture, so a single comparison checks who was called,
 * how often and in what order. Failures that are swallowed show up as counted log lines instead.
 * Classes reached by name must have described their members first, and work that waits for a frame
 * moves on when the test runs frames.
 */
#include "engine/host/application.h"
#include "engine/scene/waits.h"
#include "engine/storage/data_folder.h"
#include "foundation/core/events/application_events.h"
#include "foundation/core/events/behaviour_events.h"
#include "foundation/core/events/event_dispatcher.h"
#include "foundation/core/events/signal.h"
#include "foundation/core/logger/logger_file.h"
#include "foundation/core/services/services_registerer.h"
#include "foundation/core/singletons/main_thread_dispatcher.h"
#include "foundation/core/time/time_utilities.h"
#include "foundation/reflection/reflection_extensions.h"
#include "foundation/reflection/reflection_helper.h"
#include "runtime/format.h"
#include "support/engine_test.h"
#include "support/log_recorder.h"

#include <gmock/gmock.h>

#include <thread>

namespace Tumbletile::Tarvella::Core
{
namespace
{

class CoreMessaging : public EngineTest
{
protected:
    // Takes the string and leaves it empty, so each check sees just what was heard since the one
    // before.
    std::string Heard() { return std::exchange(heard, {}); }

    std::string heard;
    LogRecorder log;
};

TEST_F(CoreMessaging, ADispatcherServesTheEventsSubscribersFirstAndSurvivesAThrow)
{
    EventDispatcher<int, char> dispatcher;
    // Each call adds two characters, the subscriber's name and the published argument, so "o!"
    // means that o heard '!'.
    const auto hears = [this](char name) { return [this, name](int, char argument) { heard += {name, argument}; }; };
    // Only the addresses matter here: they serve as the subscribers' identities, by which they are
    // removed later.
    const int all = 0, one = 0, thrower = 0;
    // Four subscriptions under one identity leave a alone. Subscribing to all events drops the
    // earlier x, a second subscription to all does not replace a, and z for a single event is
    // refused while a is there.
    dispatcher.AddSubscriber(1, hears('x'), &all);
    dispatcher.AddSubscriber(hears('a'), &all);
    dispatcher.AddSubscriber(hears('y'), &all);
    dispatcher.AddSubscriber(1, hears('z'), &all);
    dispatcher.AddSubscriber(1, [](int, char) { throw Exception("boom"); }, &thrower);
    dispatcher.AddSubscriber(1, hears('o'), &one);

    // The thrower comes before o on event 1, yet o and a are still called; its exception is logged
    // once for each publish, which makes two.
    dispatcher.Publish(1, '!');
    dispatcher.RemoveSubscriber(1, &one);
    dispatcher.Publish(1, '?');

    EXPECT_EQ(Heard(), "o!a!a?");
    EXPECT_EQ(log.Count("boom"), 2);
    EXPECT_EQ(log.Count("subscribing all events"), 1);

    // A callback may publish again and remove subscribers; the running publish keeps the list it began with.
    const int nested = 0;
    dispatcher.AddSubscriber(
        2,
        [&](int, char) {
            // The inner publish gives "a-" before a is removed, and the outer one still calls a
            // from its own list, giving "a+". In the second round a is gone and nothing is heard,
            // but the thrower has run in both rounds, raising its count from 2 to 4.
            dispatcher.Publish(1, '-');
            dispatcher.RemoveSubscriber(&all);
        },
        &nested);
    dispatcher.Publish(2, '+');
    dispatcher.Publish(2, '+');
    EXPECT_EQ(Heard(), "a-a+");
    EXPECT_EQ(log.Count("boom"), 4);

    // Leaving takes a subscriber off every single event too.
    dispatcher.AddSubscriber(3, hears('t'), &one);
    dispatcher.RemoveSubscriber(&one);
    dispatcher.Publish(3, '.');
    EXPECT_EQ(Heard(), "");
}

class Bell : public Component
{
public:
    Event<int> OnPulled;

    // Being a member, this can take pointers to the private members and so opens them to lookup by
    // name. "Pitch" is described both as a method and as a property, and the two do not clash.
    static void DescribeMembers()
    {
        Reflection::Describe<Bell>()
            .Field("_rings", &Bell::_rings)
            .Field("_pitch", &Bell::_pitch)
            .Property("IsRung", &Bell::IsRung)
            .Method("Ring", &Bell::Ring)
            .Method("RingLater", &Bell::RingLater)
            .Method("Pitch", &Bell::Pitch)
            .Property("Pitch", &Bell::Pitch)
            .Event("OnPulled", &Bell::OnPulled);
    }

private:
    static int Pitch() { return _pitch; }
    bool IsRung() const { return _rings > 0; }
    // Returns the new total, not the number of rings added.
    int Ring(int times) { return _rings += times; }

    // Rings once, but only after a frame has passed, so a caller must run frames before it reads
    // the result.
    Task<int> RingLater()
    {
        co_await NextFrame();
        co_return Ring(1);
    }

    // One value for all bells, reached through the type without an object.
    static inline int _pitch = 440;
    int _rings = 0;
};

// Describes nothing of its own. A lookup on a Doorbell does not find the members of Bell unless
// the base type is named.
class Doorbell : public Bell
{
};

TEST_F(CoreMessaging, DescribedMembersAreReachedByNameAndBySignal)
{
    using namespace ReflectionExtensions;
    Bell::DescribeMembers();
    const auto bell = SceneObject::Create("Bell")->Add<Bell>();
    SetReflectedField(*bell, "_rings", 10);
    EXPECT_EQ(CallViaReflection<int>(*bell, "Ring", {1}), 11);

    Signal signal;
    // The same method may be added twice and is then called twice: 11 + 2 + 2 = 15. One
    // RemoveTarget takes both entries away, so the later 100 never arrives. The unknown method
    // does not disturb the others.
    signal.AddTarget(bell->Owner(), "Ring");
    signal.AddTarget(bell->Owner(), "Ring");
    signal.AddTarget(bell->Owner(), "Unknown");
    signal.Invoke(2);
    signal.RemoveTarget(bell->Owner(), "Ring");
    signal.Invoke(100);

    EXPECT_EQ(GetReflectedField<int>(*bell, "_rings"), 15);
    // The type asked for must be the field's own; an int is not converted to bool.
    EXPECT_THROW(GetReflectedField<bool>(*bell, "_rings"), InvalidCastException);
    const auto later = CallAsyncViaReflection<int>(*bell, "RingLater");
    // The call has only started at this point. The frames let it pass its wait, after which it
    // rings once more: 15 + 1 = 16.
    RunFrames(2);
    EXPECT_EQ(later.Result(), 16);
}

/// Hears a signal by name, and runs what it is given to do while it hears.
class Ear : public Component
{
public:
    // Keeps a reference, so the string has to outlive the component.
    Ear(std::string& heard, char name) : _heard(heard), _name(name) {}

    static void DescribeMembers()
    {
        Reflection::Describe<Ear>().Method("Hear", &Ear::Hear).Method("Count", &Ear::Count);
    }

    std::function<void()> whileHearing;

private:
    void Hear()
    {
        // Notes the name before running the action, so the letter is in place whatever the action
        // does. The action is taken out before it is called and therefore runs for one delivery
        // only.
        _heard += _name;
        if (whileHearing)
            std::exchange(whileHearing, {})();
    }

    void Count(int number) { _heard += std::to_string(number); }

    std::string& _heard;
    char _name;
};

TEST_F(CoreMessaging, ASignalDeliversToTheTargetsItHadWhenTheDeliveryBegan)
{
    Ear::DescribeMembers();
    using Ears = std::map<char, Ref<Ear>>;
    // The two strings are what the first and the second delivery should sound like. The first is
    // "abc" throughout, because a change made during a delivery shows from the next one on.
    struct Case
    {
        std::string name;
        /// Done by the first target while it hears the first delivery.
        std::function<void(Signal&, const Ears&)> whileHearing;
        std::string first;
        std::string second;
    };
    for (const Case& each : std::vector<Case>{
             {"removes its own target",
              [](Signal& signal, const Ears& ears) { signal.RemoveTarget(ears.at('a')->Owner()); }, "abc", "bc"},
             {"removes a later one",
              [](Signal& signal, const Ears& ears) { signal.RemoveTarget(ears.at('c')->Owner(), "Hear"); }, "abc",
              "ab"},
             {"removes all", [](Signal& signal, const Ears&) { signal.RemoveAllTargets(); }, "abc", ""},
             {"removes one twice",
              [](Signal& signal, const Ears& ears) {
                  // Removing the same target twice in one delivery must cost just that one entry,
                  // leaving a and c.
                  signal.RemoveTarget(ears.at('b')->Owner(), "Hear");
                  signal.RemoveTarget(ears.at('b')->Owner(), "Hear");
              },
              "abc", "ac"},
             {"removes all and adds one",
              [](Signal& signal, const Ears& ears) {
                  signal.RemoveAllTargets();
                  signal.AddTarget(ears.at('d')->Owner(), "Hear");
              },
              "abc", "d"},
             {"removes another method's target",
              [](Signal& signal, const Ears& ears) { signal.RemoveTarget(ears.at('b')->Owner(), "Other"); }, "abc",
              "abc"},
         })
    {
        // A new signal and new ears for each case, so no change carries over to the next.
        Signal signal = Signal::CreateVoid();
        Ears ears;
        // d gets an ear but is no target at first; it is there for the case that adds one during
        // the delivery.
        for (const char letter : {'a', 'b', 'c', 'd'})
            ears[letter] = SceneObject::Create(std::string(1, letter))->Add<Ear>(heard, letter);
        for (const char letter : {'a', 'b', 'c'})
            signal.AddTarget(ears.at(letter)->Owner(), "Hear");
        // Only a acts, and it is first in line, so b and c are still to be called when the change
        // is made.
        ears.at('a')->whileHearing = [&] { each.whileHearing(signal, ears); };

        signal.Invoke();
        EXPECT_EQ(Heard(), each.first) << each.name;
        signal.Invoke();
        EXPECT_EQ(Heard(), each.second) << each.name;
    }

    // A removal made during a delivery holds when the next change is an addition too.
    Signal signal = Signal::CreateVoid();
    const auto ear = SceneObject::Create("Ear")->Add<Ear>(heard, 'e');
    const auto other = SceneObject::Create("Other")->Add<Ear>(heard, 'o');
    signal.AddTarget(ear->Owner(), "Hear");
    // The first delivery gives "e" and removes the ear. If adding the other target brought the old
    // list back, the second would give "eo" and the whole "eeo".
    ear->whileHearing = [&] { signal.RemoveTarget(ear->Owner(), "Hear"); };
    signal.Invoke();
    signal.AddTarget(other->Owner(), "Hear");
    signal.Invoke();
    EXPECT_EQ(Heard(), "eo");

    // A destroyed target is passed over, and a signal without targets sends nothing.
    other->Owner()->DestroyNow();
    signal.Invoke();
    Signal().Invoke();
    EXPECT_EQ(Heard(), "");
}

TEST_F(CoreMessaging, ASignalInADevelopmentBuildTakesOnlyTargetsThatFitItsArgument)
{
    Ear::DescribeMembers();
    // The argument type is kept as its full name. A signal without an argument has an empty name,
    // and so has one made from a null type.
    EXPECT_EQ(Signal::Create<int>().ArgType(), FullTypeName(typeid(int)));
    EXPECT_EQ(Signal::Create(&typeid(std::string)).ArgType(), FullTypeName(typeid(std::string)));
    EXPECT_EQ(Signal::CreateVoid().ArgType(), "");
    EXPECT_EQ(Signal::Create(nullptr).ArgType(), "");

    const auto ear = SceneObject::Create("Ear")->Add<Ear>(heard, 'e');
    // The method decides how the signal is invoked: Count gets a 3 and the rest get no argument,
    // whatever type the signal was made for.
    const auto deliver = [&](Signal signal, const std::string& method) {
        signal.AddTarget(ear->Owner(), method);
        method == "Count" ? signal.Invoke(3) : signal.Invoke();
        return Heard();
    };
    // Outside a development build no method is looked for.
    EXPECT_EQ(deliver(Signal::Create<int>(), "Hear"), "e");

    // From here on targets are checked. The pair of an int signal and Hear, which got through just
    // above, is now expected to stay silent.
    Application::SetFacts({.developmentBuild = true});
    struct Case
    {
        Signal signal;
        std::string method;
        std::string heard;
    };
    // A float signal does not fit Count(int) either: the types must be the same, not merely
    // convertible.
    for (const auto& [signal, method, expected] : std::vector<Case>{
             {Signal::CreateVoid(), "Hear", "e"},
             {Signal::Create<int>(), "Count", "3"},
             {Signal::Create<int>(), "Hear", ""},
             {Signal::CreateVoid(), "Count", ""},
             {Signal::Create<float>(), "Count", ""},
             {Signal::CreateVoid(), "Unknown", ""},
         })
        EXPECT_EQ(deliver(signal, method), expected) << signal.ArgType() << " " << method;
}

TEST_F(CoreMessaging, InheritedStaticAndMissingMembersAreToldApart)
{
    using namespace ReflectionExtensions;
    Bell::DescribeMembers();
    Doorbell doorbell;
    // The type and the address must agree, so the pointer is cast to Bell before it is paired with
    // Bell's type.
    SetReflectedField({typeid(Bell), static_cast<Bell*>(&doorbell)}, "_rings", 3);
    EXPECT_EQ((GetBaseTypeReflectedField<int, Bell>(doorbell, "_rings")), 3);
    EXPECT_TRUE((GetBaseTypeReflectedProperty<bool, Bell>(doorbell, "IsRung")));
    SetReflectedStaticField(typeid(Bell), "_pitch", 220);
    EXPECT_EQ(CallStaticViaReflection<int>(typeid(Bell), "Pitch"), 220);
    EXPECT_EQ(GetReflectedStaticProperty<int>(typeid(Bell), "Pitch"), 220);
    // Everything up to here was found. This zero makes the three below come from the lookups that
    // follow it.
    EXPECT_EQ(log.Count("not found"), 0);

    // A missing field yields the default value and a log line, not an exception.
    EXPECT_EQ(GetReflectedField<int>(doorbell, "_rings"), 0);
    // _rings exists but belongs to an object, so a static lookup misses it.
    EXPECT_EQ(GetReflectedStaticField<int>(typeid(Bell), "_rings"), 0);
    // Even a missing asynchronous method gives back a finished, successful task, so a caller that
    // waits for it is not left hanging.
    EXPECT_TRUE(CallAsyncViaReflection(doorbell, "Knock").IsSucceeded());
    EXPECT_EQ(log.Count("not found"), 3);
    // The message gives the type asked for and the type of the object, which is Doorbell here and
    // not Bell.
    EXPECT_EQ(log.Count(Format("Field _rings of type {0} not found for object of type {1}", FullTypeName(typeid(int)),
                               FullTypeName(typeid(Doorbell)))),
              1)
        << log.Lines().front();
}

TEST_F(CoreMessaging, ClassesAreReachedByTheirNamesAndFailuresOnlyLogged)
{
    using namespace ReflectionHelper;
    Bell::DescribeMembers();
    Bell rope, bell;
    const std::string name = FullTypeName(*FindType("Bell", true));
    // Pulling the rope now rings the bell with the event's argument. The bell gets 2, misses the
    // 50 after the removal and reaches 3 with the direct call.
    AddEventHandler({name, "OnPulled", &rope}, {name, "Ring", &bell});
    rope.OnPulled.Invoke(2);
    RemoveEventHandler({name, "OnPulled", &rope}, {name, "Ring", &bell});
    rope.OnPulled.Invoke(50);

    EXPECT_EQ(std::any_cast<int>(Invoke({name, "Ring", &bell}, {1})), 3);
    EXPECT_FALSE(std::any_cast<bool>(GetProperty({name, "IsRung", &rope})));
    // Failures come back as an empty value, here for an argument of the wrong type and below for
    // an unknown class. Check has_value before casting such a result.
    EXPECT_FALSE(Invoke({name, "Ring", &bell}, {"twice"}).has_value());
    EXPECT_FALSE(GetProperty({"Gong", "IsRung"}).has_value());
    EXPECT_EQ(log.Count("Reflection: Failed to"), 3);

    // Removing one object's handler leaves the same method of other objects.
    Bell bells[3];
    // Three handlers that differ in nothing but their object, so a removal that compared the
    // method alone would take the wrong ones.
    for (Bell& each : bells)
        AddEventHandler({name, "OnPulled", &rope}, {name, "Ring", &each});
    RemoveEventHandler({name, "OnPulled", &rope}, {name, "Ring", &bells[1]});
    rope.OnPulled.Invoke(4);
    for (const int index : {0, 1, 2})
        EXPECT_EQ(std::any_cast<bool>(GetProperty({name, "IsRung", &bells[index]})), index != 1) << index;
    // Takes off the other two handlers as well, since the bells go out of scope before the rope
    // does.
    for (const int index : {0, 2})
        RemoveEventHandler({name, "OnPulled", &rope}, {name, "Ring", &bells[index]});
}

struct Greeter : Object, IServiceImplementation
{
    using Provider = ServiceProvider<Greeter, Greeter>;

    // Needs the object to be owned by a shared pointer already, which is why the test uses
    // make_shared.
    void SetSelfAsImplementation() override
    {
        Provider::SetImplementation(std::static_pointer_cast<Greeter>(shared_from_this()));
    }
    void OnSetAsImplementation(IServiceImplementation* previous) override
    {
        // The history tells the order of events: "first " when nothing was installed before and
        // "replaces " when something was.
        history += previous ? "replaces " : "first ";
    }
    void OnRemovedAsImplementation() override { history += "removed "; }

    std::string history;
};

TEST_F(CoreMessaging, AServiceFallsBackToItsDefault)
{
    const auto other = std::make_shared<Greeter>();
    const auto registerer = SceneObject::Create("Services")->Add<ServicesRegistererBehaviour>();
    // The registerer in its own list is no service and does not get in the way. The service listed
    // twice is installed once, as its history shows a single "replaces ".
    registerer->services = {registerer, other, other};
    // Registration waits for the component's start, so a frame must run before the provider is
    // asked.
    registerer->registerOnStart = true;
    RunFrames();
    EXPECT_EQ(&Greeter::Provider::Implementation(), other.get());

    Greeter::Provider::ResetImplementation();
    // The default was installed ahead of the other service, then replaced, then put back by the
    // reset. So its history reads "first removed replaces ", the last word because the other
    // service was there before it.
    EXPECT_EQ(other->history, "replaces removed ");
    EXPECT_EQ(Greeter::Provider::Implementation().history, "first removed replaces ");
}

/// A default that greets whoever is current as it is installed, which is itself.
struct Echo : Object, IServiceImplementation
{
    using Provider = ServiceProvider<Echo, Echo>;

    void SetSelfAsImplementation() override {}
    void OnSetAsImplementation(IServiceImplementation*) override
    {
        // Both ways of reaching the default must already lead to this object while the callback
        // runs. The flag starts as false, so a callback that never came would fail the test too.
        installedAsCurrent = &Provider::Implementation() == this && Provider::DefaultImplementation().get() == this;
    }
    void OnRemovedAsImplementation() override {}

    bool installedAsCurrent = false;
};

/// A default that needs itself to be made.
struct Knot : Object
{
    using Provider = ServiceProvider<Knot, Knot>;

    // Asking the provider needs the default, and making the default runs this constructor again.
    // The provider has to notice the circle and throw.
    Knot() { Provider::Implementation(); }
};

TEST_F(CoreMessaging, ADefaultCanReachItsOwnProviderWhileItIsInstalled)
{
    EXPECT_TRUE(Echo::Provider::Implementation().installedAsCurrent);
    EXPECT_EQ(Echo::Provider::DefaultImplementation().get(), &Echo::Provider::Implementation());
    // One that reaches for it while it is being made is an error to report, not a crash.
    EXPECT_THROW(Knot::Provider::Implementation(), InvalidOperationException);
}

TEST_F(CoreMessaging, ASingletonIsMadeOnceAndNeverAgain)
{
    // The first call makes the component, on an object named "Singletons".
    const auto events = ApplicationEvents::Instance();
    EXPECT_EQ(events->Owner()->Name(), "Singletons");
    events->Paused.Add([this](bool isPaused) { heard += isPaused ? "paused" : "resumed"; });
    // The second component does not survive: its reference is empty after the frames, and the
    // change of focus is heard once, not twice.
    const auto second = SceneObject::Create("Second")->Add<ApplicationEvents>();
    SetFocus(false);
    RunFrames();
    EXPECT_EQ(Heard(), "paused");
    EXPECT_FALSE(second);

    // Once destroyed, the singleton is not made anew; Instance gives an empty reference from then
    // on.
    events->Owner()->DestroyNow();
    EXPECT_FALSE(ApplicationEvents::Instance());
    EXPECT_EQ(log.Count("[SingletonEngineObject]"), 2);
}

TEST_F(CoreMessaging, AnAssetSingletonPrefersTheOneNamedAfterItsType)
{
    struct Tuning : ResourceDataAssetSingleton<Tuning>
    {
        void OnLoaded() override { ++loads; }
        int loads = 0;
    };
    struct Only : SingletonDataAsset<Only>
    {
    };
    // Created first, so that a plain choice of the first asset would pick the wrong one.
    Assets::Create<Tuning>("Other");
    const auto named = Assets::Create<Tuning>(TypeName<Tuning>());
    EXPECT_EQ(Tuning::Instance(), named);
    // Instance has been asked twice by now, but the asset is loaded once.
    EXPECT_EQ(Tuning::Instance()->loads, 1);

    // An empty answer is not remembered: the asset created next is found by the next call.
    EXPECT_FALSE(Only::Instance());
    const auto first = Assets::Create<Only>("First");
    // With two assets and no matching name the first is kept, and the surplus is logged.
    Assets::Create<Only>("Second");
    EXPECT_EQ(Only::Instance(), first);
    EXPECT_EQ(log.Count("never be more than 1"), 1);
}

TEST_F(CoreMessaging, AWaitingWorkerIsWokenEvenByAFailure)
{
    MainThreadDispatcher::Initialize();
    // Written by the worker and read by the main thread, hence atomic.
    std::atomic<bool> isWoken = false;
    std::jthread worker([&] {
        // Blocks until the main thread has run the action. The exception must not come out here,
        // as one that leaves a thread's function ends the program; it is found among the uncaught
        // ones of the main thread instead.
        MainThreadDispatcher::InvokeAndWait([] { throw Exception("boom"); });
        isWoken = true;
    });
    // The worker can be woken only while frames run, and how many it takes depends on when the
    // thread gets to post.
    while (!isWoken)
        RunFrames();
    EXPECT_EQ(TakeUncaught().size(), 1u);
}

TEST_F(CoreMessaging, TheMainThreadRunsAllThatIsPostedInOrderInTheNextFrame)
{
    MainThreadDispatcher::Initialize();
    // On the main thread an action runs at once, unless false is passed, which queues it for the
    // next frame.
    MainThreadDispatcher::Invoke([this] { heard += "now "; });
    MainThreadDispatcher::Invoke([this] { heard += "later "; }, false);
    // Joined at once, so both names and the nesting action are queued, after "later", before
    // anything is checked.
    std::jthread([this] {
        for (const char* name : {"a", "b"})
            MainThreadDispatcher::Invoke([this, name] { heard += name; });
        // This one queues another action while the queue is being worked off. It still runs in the
        // same frame, after the rest.
        MainThreadDispatcher::Invoke([this] { MainThreadDispatcher::Invoke([this] { heard += " nested"; }, false); });
    }).join();
    EXPECT_EQ(Heard(), "now ");
    RunFrames();
    EXPECT_EQ(Heard(), "later ab nested");
}

TEST_F(CoreMessaging, ARestartedTimeOutCountsFromItsSecondStart)
{
    struct FrameCounter : IOnUpdate
    {
        void OnUpdate() override { ++frames; }
        int frames = 0;
    } counter;
    // Subscribed before the time-out is started, so the number in the message is the count of
    // frames run so far.
    BehaviourEvents::Instance()->SubscribeToUpdateLoop(counter);
    TimeOut timeOut("tea");
    timeOut.SetComponent(BehaviourEvents::Instance());
    timeOut.SetTimeOutSeconds(1);
    timeOut.SetTimeOutListener([&](const std::string& id) { heard += id + std::to_string(counter.frames); });

    timeOut.StartTimeOut();
    RunFrames(30);
    // One second is 60 frames here. The second start, at frame 30, cancels the first, which would
    // have ended at 60, so the listener is called once, at 30 + 60 = 90.
    timeOut.StartTimeOut();
    RunFrames(120);

    EXPECT_EQ(Heard(), "tea90");

    // With zero seconds the listener is called within StartTimeOut itself, with no frame in
    // between: 30 + 120 = 150.
    timeOut.SetTimeOutSeconds(0);
    timeOut.StartTimeOut();
    EXPECT_EQ(Heard(), "tea150");
    // The counter is a local object known to the relay by reference, so it is taken off before it
    // goes out of scope.
    BehaviourEvents::Instance()->UnsubscribeToUpdateLoop(counter);
}

TEST_F(CoreMessaging, TheFrameRelayCountsItsListenersAnewBeforeEachCall)
{
    struct Listener : IOnUpdate
    {
        Listener(std::string* heard, char name) : heard(heard), name(name) {}

        void OnUpdate() override
        {
            *heard += name;
            // Emptied before the call, so the action runs on the first update alone.
            if (onUpdate)
                std::exchange(onUpdate, {})();
        }

        std::string* heard;
        char name;
        std::function<void()> onUpdate = {};
    };
    const auto relay = BehaviourEvents::Instance();
    Listener a(&heard, 'a'), b(&heard, 'b'), c(&heard, 'c'), d(&heard, 'd');
    a.onUpdate = [&] { relay->SubscribeToUpdateLoop(d); };
    b.onUpdate = [&] { relay->UnsubscribeToUpdateLoop(b); };
    for (Listener* listener : {&a, &b, &c, &c})
        relay->SubscribeToUpdateLoop(*listener);

    // The list starts as a, b, c, c. a adds d, which is reached in the same pass. b then removes
    // itself, the rest move up one place, and the pass steps over one c, which gives "abcd". The
    // next pass is undisturbed and gives "accd".
    relay->OnUpdate();
    EXPECT_EQ(Heard(), "abcd");
    relay->OnUpdate();
    EXPECT_EQ(Heard(), "accd");
    // Takes away one of the two entries of c, so a listener subscribed twice has to be
    // unsubscribed twice.
    relay->UnsubscribeToUpdateLoop(c);
    relay->OnUpdate();
    EXPECT_EQ(Heard(), "acd");
    for (Listener* listener : {&a, &c, &d})
        relay->UnsubscribeToUpdateLoop(*listener);
    relay->OnUpdate();
    EXPECT_EQ(Heard(), "");
}

TEST_F(CoreMessaging, TheLoggerKeepsTheLastThousandAndIgnoresItsOwnEcho)
{
    using namespace Logger;
    struct DropSecrets : IFilter
    {
        bool ShouldDiscardLog(const LogInfo& info) override { return info.channel == "secret"; }
    };
    LogProcessor::AddFilter(std::make_shared<DropSecrets>());
    // With false the file gets the bare messages. The file of stacks further down also gets the
    // place and an empty line after the first warning.
    const auto file = std::make_shared<LoggerFile>("core.log", false);
    LogProcessor::AttachLoggerToEngineLogger();
    // 1001 messages, one more than is kept, so number 0 falls out and the file begins with 1.
    for (int number = 0; number <= 1000; ++number)
        Logger::Log::LogRelease(std::to_string(number), {.channel = "net"});
    // Discarded by the filter before it is kept; otherwise it would push out number 1 and appear
    // in the file.
    Logger::Log::LogRelease("hidden", {.channel = "secret"});

    // A listener that joins late is given the kept messages first. Passing false, as further down,
    // leaves them out, so that listener hears new messages only.
    LogProcessor::AddLogListener(file);
    EXPECT_EQ(LogProcessor::GetLogListener<LoggerFile>(), file);
    Tumbletile::Log::Warning("from the engine");

    // The logger also writes to the engine's log, to which it is now attached. Its own line must
    // not come back through that and be logged again.
    EXPECT_EQ(log.Count("[net] 1000"), 1);
    EXPECT_THAT(*DataFolder::Read("core.log"),
                testing::AllOf(testing::StartsWith("1\n2\n"), testing::EndsWith("\n1000\nfrom the engine\n")));

    // A listener added twice hears once; a short engine warning names its file and line.
    struct Heard : ILogListener
    {
        void Log(const LogInfo& info) override { infos.push_back(info); }
        std::vector<LogInfo> infos;
    };
    const auto heard = std::make_shared<Heard>();
    const auto stacks = std::make_shared<LoggerFile>("stacks.log");
    for (int time = 0; time < 2; ++time)
    {
        LogProcessor::AddLogListener(heard, false);
        LogProcessor::AddLogListener(stacks, false);
    }
    // The text before the bracket is read as the file and the first number in it as the line, here
    // 12. The same warning made 80 characters longer is not read that way and has no stack.
    Tumbletile::Log::Warning("Assets/Game/Foo(12,3): warning");
    Tumbletile::Log::Warning("Assets/Game/Foo(12,3): warning" + std::string(80, '!'));
    ASSERT_EQ(heard->infos.size(), 2u);
    ASSERT_EQ(heard->infos[0].callstack.size(), 1u);
    EXPECT_EQ(heard->infos[0].callstack[0].fileName, "Assets/Game/Foo");
    EXPECT_EQ(heard->infos[0].callstack[0].lineNumber, 12);
    EXPECT_TRUE(heard->infos[1].callstack.empty()) << "too long to be read for a place";
    EXPECT_THAT(*DataFolder::Read("stacks.log"),
                testing::StartsWith("Assets/Game/Foo(12,3): warning\nAssets/Game/Foo(12,3): warning\n\n"
                                    "Assets/Game/Foo(12,3): warning!!!"));

    // The development forms log only in a development build, and format only with arguments.
    Logger::Log::InfoFormat({.channel = "dev"}, "{0} apples", 3);
    Application::SetFacts({.developmentBuild = true});
    Logger::Log::InfoFormat({.channel = "dev"}, "{0} pears", 4);
    // Without arguments the text is not treated as a format, so its braces stay. The empty channel
    // still prints its brackets.
    Logger::Log::WarningFormat({}, "{0} stays");
    EXPECT_EQ(log.Count("apples"), 0);
    EXPECT_EQ(log.Count("[dev] 4 pears"), 1);
    EXPECT_EQ(log.Count("[] {0} stays"), 1);
}

/// Gives its place in the source.
struct FrameProbe
{
    // The place is taken inside this body, so it describes Here itself and not its caller. The
    // unused parameters are there to give the signature something to show.
    static std::source_location Here(int, const std::string&) { return std::source_location::current(); }
};

TEST(CoreLogger, AFrameNamesItsTypeMethodAndParametersAndItsFileFromTheAssetsFolder)
{
    const std::source_location place = FrameProbe::Here(1, "");
    const int line = static_cast<int>(place.line());
    const Logger::LogStackFrame here = Logger::LogStackFrame::At(place);
    EXPECT_THAT(here.declaringType, testing::EndsWith("::FrameProbe"));
    EXPECT_EQ(here.methodName, "Here");
    // The signature holds the parameter types without names.
    EXPECT_EQ(here.parameterSig, "int, const std::string &");
    EXPECT_EQ(here.lineNumber, line);
    EXPECT_EQ(here.formattedMethodName, here.declaringType + ".Here(int, const std::string &)");
    EXPECT_EQ(here.formattedMethodNameWithFileName,
              Format("{0} (at {1}:{2})", here.formattedMethodName, here.fileName, line));

    struct Case
    {
        std::string file;
        std::string formatted;
    };
    // The path is cut to begin at the assets folder, in either spelling of its first letter. A
    // path without that folder stays whole, and an empty one leaves just ":7".
    for (const auto& [file, formatted] : std::vector<Case>{
             {"/home/dev/Game/Assets/Scripts/Foo.cs", "Assets/Scripts/Foo.cs:7"},
             {"/home/dev/game/assets/Foo.cs", "assets/Foo.cs:7"},
             {"Assets/Foo.cs", "Assets/Foo.cs:7"},
             {"/src/Foo.cpp", "/src/Foo.cpp:7"},
             {"", ":7"},
         })
    {
        Logger::LogStackFrame frame;
        frame.methodName = "Bar";
        frame.declaringType = "Game.Foo";
        frame.lineNumber = 7;
        frame.fileName = file;
        // The formatted names are derived from the fields, so this comes after they are filled in.
        // The signature was left empty, which gives "Bar()".
        frame.MakeFormattedNames();
        EXPECT_EQ(frame.formattedFileName, formatted) << file;
        EXPECT_EQ(frame.formattedMethodNameWithFileName, "Game.Foo.Bar() (at " + formatted + ")") << file;
    }
}

TEST_F(CoreMessaging, TheChannelFormsLogOnTheirChannelInADevelopmentBuild)
{
    using namespace Logger;
    struct Heard : ILogListener
    {
        void Log(const LogInfo& info) override { infos.push_back(info); }
        std::vector<LogInfo> infos;
    };
    const auto heard = std::make_shared<Heard>();
    LogProcessor::AddLogListener(heard, false);
    // Sent before the build counts as a development build, so it reaches neither the log nor the
    // listener, which ends up with three messages, not four.
    Logger::Log::InfoChannel("net", "hidden");
    Application::SetFacts({.developmentBuild = true});
    Logger::Log::InfoChannel("net", "a message");
    Logger::Log::WarningChannel("store", "a warning");
    Logger::Log::ErrorChannel("", "an error");

    EXPECT_EQ(log.Count("hidden"), 0);
    EXPECT_EQ(log.Count("[net] a message"), 1);
    EXPECT_EQ(log.Count("[store] a warning"), 1);
    EXPECT_EQ(log.Count("[] an error"), 1);
    ASSERT_EQ(heard->infos.size(), 3u);
    EXPECT_EQ(heard->infos[1].severity, LogSeverity::Warning);
    EXPECT_EQ(heard->infos[2].severity, LogSeverity::Error);
    // The frame is the caller's.
    EXPECT_THAT(heard->infos[0].callstack.at(0).formattedMethodNameWithFileName, testing::HasSubstr("TestBody() (at "));
}

}
}
