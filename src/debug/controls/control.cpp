/*
 * Runs a row's stored refresh from its frame update, at most once a frame.
 */
#include "debug/controls/control.h"

#include "engine/scene/time.h"

namespace Tumbletile
{

void Control::OnUpdate()
{
    if (!_refresh)
        return;
    _timer += Time::UnscaledDelta();
    if (_timer <= _waitTime)
        return;
    _timer = 0;
    _refresh();
}

void Control::RefreshEvery(float seconds, Action refresh)
{
    _refresh = std::move(refresh);
    _waitTime = seconds;
    // The timer starts full, so the next update passes the wait: with 0.5 seconds, 0.5 + 0.016 >
    // 0.5.
    _timer = seconds;
}

}
