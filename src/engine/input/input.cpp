/*
 * Collects raw input events in a queue and replays them once per frame, so that everything asked
 * during a frame sees one steady state. The InputFeed functions that report events only append to
 * the queue; Advance, hooked to the world's input phase, empties it as far as one frame may go and
 * then raises onFrameInput. The Input functions read what Advance left behind. Both sides share
 * the single InputState, which is built, and hooked to the world, at the first call of State.
 */
#include "engine/input/input.h"

#include "engine/input/input_feed.h"
#include "engine/scene/world.h"

#include <bitset>
#include <deque>
#include <utility>
#include <vector>

namespace Tumbletile
{
namespace
{

struct QueuedEvent
{
    enum class Kind
    {
        Move,
        Press,
        Release,
        Cancel,
        Wheel,
        KeyPress,
        KeyRelease,
        Text,
    };

    Kind kind;
    Vector2 vector = {};
    Key key = {};
    std::string text = {};
};

using Kind = QueuedEvent::Kind;

/// Turns the queue of raw events into the state of one frame.
class InputState
{
public:
    static InputState& Instance()
    {
        static InputState state;
        return state;
    }

    std::deque<QueuedEvent> queue;
    Event<> onFrameInput;

    Vector2 pointer = {};
    Vector2 wheel = {};
    bool held = false;
    std::vector<Touch> touches;
    std::vector<Keystroke> keystrokes;
    std::bitset<KeyCount> keysDown;
    // Lasts from frame to frame, as pointer and held do, while keysDown and keysUp are cleared at
    // the start of each.
    std::bitset<KeyCount> keysHeld;
    std::bitset<KeyCount> keysUp;

    bool HasPhase(TouchPhase phase) const { return !touches.empty() && touches.front().phase == phase; }

private:
    InputState()
    {
        World::On(FramePhase::Input).Add([this] { Advance(); });
    }

    void Advance()
    {
        // Kept before any event applies, so that a touch's delta covers all the moves of the
        // frame: from x 10 through 14 to 19 gives 9.
        const Vector2 before = pointer;
        wheel = {};
        touches.clear();
        keystrokes.clear();
        keysDown.reset();
        keysUp.reset();

        // A press or a release closes the frame, so that each is seen where it happened.
        while (!queue.empty() && touches.empty() && !MustWait(queue.front()))
        {
            Apply(queue.front(), before);
            queue.pop_front();
        }
        // Nothing began or ended a touch in this frame, so a held pointer still has to be listed,
        // even where it stayed still.
        if (held && touches.empty())
        {
            const bool moved = pointer.x != before.x || pointer.y != before.y;
            touches.push_back({pointer, pointer - before, moved ? TouchPhase::Moved : TouchPhase::Stationary});
        }
        onFrameInput.Invoke();
    }

    // A key that already went up in this frame may go down again only in the next, where keysUp is
    // clear. Of press, release, press, the last one waits, and everything queued behind it waits
    // too, which keeps the order.
    bool MustWait(const QueuedEvent& event) const
    {
        const auto index = static_cast<std::size_t>(event.key);
        return event.kind == Kind::KeyPress && keysUp[index];
    }

    void Apply(const QueuedEvent& event, Vector2 before)
    {
        switch (event.kind)
        {
        case Kind::Move:
            pointer = event.vector;
            break;
        case Kind::Press:
            pointer = event.vector;
            BeginTouch();
            break;
        case Kind::Release:
            pointer = event.vector;
            EndTouch(TouchPhase::Ended, before);
            break;
        case Kind::Cancel:
            EndTouch(TouchPhase::Canceled, before);
            // Every key still held counts as released in this frame, and none stays stuck down.
            keysUp |= std::exchange(keysHeld, {});
            break;
        case Kind::Wheel:
            wheel = wheel + event.vector;
            break;
        case Kind::KeyPress:
            PressKey(event.key);
            break;
        case Kind::KeyRelease:
            ReleaseKey(event.key);
            break;
        case Kind::Text:
            keystrokes.push_back({.text = event.text});
            break;
        }
    }

    void BeginTouch()
    {
        // A second press while held adds no touch, so it does not close the frame either.
        if (!std::exchange(held, true))
        {
            touches.push_back({pointer, {}, TouchPhase::Began});
        }
    }

    void EndTouch(TouchPhase phase, Vector2 before)
    {
        if (std::exchange(held, false))
        {
            touches.push_back({pointer, pointer - before, phase});
        }
    }

    void PressKey(Key key)
    {
        const auto index = static_cast<std::size_t>(key);
        // The or keeps an earlier press of this frame: a repeat finds the key held and would
        // otherwise clear the flag.
        keysDown[index] = keysDown[index] || !keysHeld[index];
        keysHeld[index] = true;
        // Read after the key is marked as held, so Control's own keystroke has control set.
        keystrokes.push_back({.key = key, .control = keysHeld[static_cast<std::size_t>(Key::Control)]});
    }

    void ReleaseKey(Key key)
    {
        const auto index = static_cast<std::size_t>(key);
        keysUp[index] = keysUp[index] || keysHeld[index];
        keysHeld[index] = false;
    }
};

InputState& State()
{
    return InputState::Instance();
}

} // namespace

namespace Input
{

Vector2 PointerPosition()
{
    return State().pointer;
}

bool PointerDown()
{
    return State().HasPhase(TouchPhase::Began);
}

bool PointerHeld()
{
    return State().held;
}

bool PointerUp()
{
    return State().HasPhase(TouchPhase::Ended) || State().HasPhase(TouchPhase::Canceled);
}

std::span<const Touch> Touches()
{
    return State().touches;
}

int TouchCount()
{
    return static_cast<int>(State().touches.size());
}

Vector2 Wheel()
{
    return State().wheel;
}

bool KeyDown(Key key)
{
    return State().keysDown.test(static_cast<std::size_t>(key));
}

bool BackPressed()
{
    return KeyDown(Key::Escape);
}

std::span<const Keystroke> Keystrokes()
{
    return State().keystrokes;
}

Event<>& OnFrameInput()
{
    return State().onFrameInput;
}

} // namespace Input

namespace InputFeed
{

void MovePointer(Vector2 position)
{
    State().queue.push_back({.kind = Kind::Move, .vector = position});
}

void PressPointer(Vector2 position)
{
    State().queue.push_back({.kind = Kind::Press, .vector = position});
}

void ReleasePointer(Vector2 position)
{
    State().queue.push_back({.kind = Kind::Release, .vector = position});
}

void TurnWheel(Vector2 notches)
{
    State().queue.push_back({.kind = Kind::Wheel, .vector = notches});
}

void PressKey(Key key)
{
    State().queue.push_back({.kind = Kind::KeyPress, .key = key});
}

void ReleaseKey(Key key)
{
    State().queue.push_back({.kind = Kind::KeyRelease, .key = key});
}

void TypeText(std::string text)
{
    State().queue.push_back({.kind = Kind::Text, .text = std::move(text)});
}

void Cancel()
{
    State().queue.push_back({.kind = Kind::Cancel});
}

bool HasPending()
{
    return !State().queue.empty();
}

} // namespace InputFeed

} // namespace Tumbletile
