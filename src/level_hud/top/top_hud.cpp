/*
 * Runs the band at the top of a level: countdown, goal icons, counters and the look of a freeze.
 * Setting up a level returns the old views to their pools, waits for the end of the frame, fills
 * the band and then awaits the entrance of the goals; closing the level returns the views again.
 * Timer updates go through one method, which chooses between the frozen look, the red pulse of the
 * last thirty seconds and plain text. The added-time animation holds these updates off with a flag
 * until its peak.
 */
#include "level_hud/top/top_hud.h"

#include "engine/scene/waits.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/ui/canvas.h"
#include "foundation/utilities/layout_extensions.h"
#include "level_hud/hud_canvas.h"
#include "metagame/collectables/collectable_data.h"
#include "metagame/collectables/collectable_ui.h"
#include "metagame/config/game_configuration.h"
#include "metagame/hub/data_manager.h"
#include "metagame/level/level_runtime_data.h"
#include "metagame/timers/time_manager.h"
#include "metagame/timers/timer_configuration.h"
#include "platform/localization/localized_rich_text.h"
#include "tile_match/board/target_view.h"
#include "tile_match/gameplay/level_manager.h"
#include "tile_match/level_data/animation_timings.h"
#include "tile_match/level_data/tile_scriptable.h"
#include "tile_match/pile_2d/gameplay_configuration.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

/// The last of the spares, or else a new one.
template <class T>
Ref<T> TakeOrBuild(std::vector<Ref<T>>& pool, const Template<T>& build, const Ref<SceneObject>& parent)
{
    if (pool.empty())
        return Instantiate(build, parent);
    // A spare comes back as it was left, inactive in the case of a counter, so the caller has to
    // set it up again.
    const Ref<T> spare = pool.back();
    pool.pop_back();
    return spare;
}

}

void TopHud::OnCreate()
{
    _parentCanvas = Owner()->GetInParent<Ui::Canvas>();
    _canvasGroup = Owner()->GetOrAdd<Ui::CanvasGroup>();
    // Read before any animation moves the label, since each added-time animation puts it back
    // here.
    _increaseTimerTextHome = Ui::RectTransform::Of(*_parts.increaseTimerText->Owner()).AnchoredPosition();

    const auto& look = GameplayConfiguration::Get();
    _targetTemplate = look.headerTargetTileTemplate;
    _parts.targetsBackgroundBorder1->SetColor(look.headerTargetsOutlineBackgroundColor);
    _parts.targetsBackgroundBorder2->SetColor(look.headerTargetsOutlineBackgroundColor);
    _parts.targetsBackground->SetColor(look.headerTargetsBackgroundColor);

    const Ref<Ui::Graphic> timer = _parts.timerText;
    // One cycle goes to red and back to white. The sequence is built once and only paused or
    // restarted later, so it must not be killed between levels.
    _timeRemainingBelow30sAnimation = Sequence::Create(this)
                                          .Append(Tweens::Tint(timer, Color::Hex(0xFF0000), 1))
                                          .Append(Tweens::Tint(timer, Color::White(), 1))
                                          .SetLoops(Endless)
                                          .SetAutoKill(false)
                                          .Pause();
    EnableCanvasGroup(false);
}

Task<> TopHud::SetupIndexTimeAndTargets(std::shared_ptr<LevelRuntimeData> levelData)
{
    // Ends a freeze left over from the last attempt, with a duration of 0 so that nothing of it
    // shrinks on screen in the new one.
    HideFreeze(0);
    _parts.freezeFillBarImage->SetFillAmount(0);
    PausePulse();
    ResetCollectablesViews();
    ResetTargetViews();
    co_await EndOfFrame();

    EnableCanvasGroup(true);
    _parts.levelIndexText->UpdateParameters({std::to_string(levelData->globalLevelIndex)});
    SetupCollectables(*levelData);
    SetTimerText(levelData->TimeRemaining());
    co_await SetupLevelTargets();
}

void TopHud::OnCloseLevel()
{
    PausePulse();
    _parts.timerText->SetText("");
    ResetTargetViews();
    ResetCollectablesViews();
    EnableCanvasGroup(false);
}

void TopHud::EnableCanvasGroup(bool shown)
{
    SetGroupShown(*_canvasGroup, shown);
}

void TopHud::SetHighlight(bool highlight)
{
    SetHudCanvasHighlight(*_parentCanvas, highlight);
}

Vector3 TopHud::BoundPos() const
{
    return GetWorldPosition(*_parts.topHudBound, RectTransformWorldPos::Bottom);
}

void TopHud::SetupCollectables(const LevelRuntimeData& levelData)
{
    // Collectables with a group icon are gathered under their definition and share one counter.
    // The others get one each, and only if they can be lost. Group counters are added after the
    // loop, so they stand behind the single ones in the row.
    OrderedMap<Ref<Collectable>, std::vector<CollectableData>> groups;
    for (const CollectableData& collectable : levelData.GetStartingCollectables())
    {
        if (collectable.GroupIcon())
            groups[collectable.GetCollectableDefinition()].push_back(collectable);
        else if (collectable.losableItem)
            CreateCollectableView(collectable, false);
    }
    for (const auto& [kind, members] : groups)
        CreateGroupCollectableView(members);
}

void TopHud::CreateCollectableView(const CollectableData& collectable, bool visible)
{
    const int amount = DataManager::Get()->GetCollectedCollectableAmount(collectable);
    AddCounter(collectable.Name(), collectable.Icon(), amount, visible);
}

void TopHud::CreateGroupCollectableView(const std::vector<CollectableData>& members)
{
    int amount = 0;
    for (const CollectableData& member : members)
    {
        // Members that can't be lost add nothing here: with collected amounts of 3 and 2, of which
        // only the first is losable, the counter starts at 3.
        if (member.losableItem)
            amount += DataManager::Get()->GetCollectedCollectableAmount(member);
    }
    AddCounter(members.front().Name(), members.front().GroupIcon(), amount, false);
}

void TopHud::AddCounter(const std::string& name, const Sprite& icon, int amount, bool visible)
{
    // The name is the key by which UpdateCollectable finds a counter, so a second collectable of
    // the same name adds none.
    if (_collectablesView.contains(name))
        return;
    const auto counter = TakeOrBuild(_collectableUIPool, _parts.collectableUITemplate, _parts.collectableParent);
    counter->Setup(icon, amount, visible);
    // A counter from the pool still has its old place among its siblings. Moving it to the end
    // keeps the row in the order in which counters are added.
    counter->Owner()->SetAsLastSibling();
    counter->Owner()->SetActive(true);
    _collectablesView.Add(name, counter);
}

void TopHud::UpdateCollectable(const CollectableData& collectableData)
{
    const auto data = DataManager::Get();
    const auto* counter = _collectablesView.Find(collectableData.Name());
    // Without an active level, or for a collectable that got no counter, the update is ignored.
    if (!data->LevelIsActive() || !counter)
        return;
    (*counter)->Reveal();
    (*counter)->UpdateAmount(collectableData.GroupIcon() ? data->GetGroupCollectedCollectableAmount(collectableData)
                                                         : data->GetCollectedCollectableAmount(collectableData));
}

void TopHud::ResetCollectablesViews()
{
    for (const auto& [name, counter] : _collectablesView)
    {
        counter->Owner()->SetActive(false);
        _collectableUIPool.push_back(counter);
    }
    _collectablesView.clear();
}

Task<> TopHud::SetupLevelTargets()
{
    const auto level = LevelManager::Get();
    const auto& remaining = level->GetRemainingTargetTiles();
    std::vector<std::pair<int, int>> goals(remaining.begin(), remaining.end());
    // The largest amounts come first and equal ones keep their order, so 3, 9, 3 becomes 9, 3, 3.
    // The sort works on a copy and leaves the level's own collection as it is.
    std::ranges::stable_sort(goals, std::greater(), &std::pair<int, int>::second);
    // Each goal needs a slot of its own, so the smallest amounts are dropped when there are more
    // goals than slots.
    goals.resize(std::min(goals.size(), _parts.targetSlots.size()));
    if (goals.empty())
        co_return;
    // Brings the slots to their current places before the views are set up and animated towards
    // them.
    Ui::Layout::Flush();

    const AnimationTimings& timings = *AnimationTimings::Get();
    _targetsEntrance = Sequence::Create(this);
    for (std::size_t i = 0; i < goals.size(); ++i)
    {
        const auto [id, amount] = goals[i];
        const auto slot = _parts.targetSlots[i]->Owner();
        const auto view = TakeTargetView();
        view->Owner()->SetParent(slot);
        view->SetupView(id, amount, level->GetScriptableTileFromId(id)->GetSprite(), slot);
        _currentTargetViews.Add(id, view);
        // The entrances are spaced by their start, not their end: with 0.1 between targets, the
        // third icon sets off at 0.2 even if the first is still on its way.
        _targetsEntrance.Insert(static_cast<float>(i) * timings.topHudTimeBetweenTargets, view->AnimateToSlot(timings));
    }
    co_await _targetsEntrance;
}

Ref<TargetView> TopHud::TakeTargetView()
{
    return TakeOrBuild(_targetViewPool, _targetTemplate, _parts.outsideSlot->Owner());
}

void TopHud::ResetTargetViews()
{
    // Killed before the views go back, or a running entrance would keep moving icons that are
    // already in the pool.
    _targetsEntrance.Kill();
    for (const auto& [id, view] : _currentTargetViews)
    {
        view->OnReturnToPool(_parts.outsideSlot);
        _targetViewPool.push_back(view);
    }
    _currentTargetViews.clear();
    // Brings back any slot that was switched off during the level, since the next goals fill the
    // slots from the first.
    for (const auto& slot : _parts.targetSlots)
        slot->Owner()->SetActive(true);
}

Ref<Ui::RectTransform> TopHud::GetFirstTargetView() const
{
    return _currentTargetViews.empty() ? nullptr : GetAllTargetViews().front()->GetRectTransform();
}

Ref<Ui::RectTransform> TopHud::GetLastTargetView() const
{
    return _currentTargetViews.empty() ? nullptr : GetAllTargetViews().back()->GetRectTransform();
}

void TopHud::SetTimerText(float timeRemaining)
{
    // A negative time leaves the text as it was.
    if (timeRemaining >= 0)
        _parts.timerText->SetText(TimeManager::GetTimeFormatFromSeconds(timeRemaining));
}

void TopHud::OnTimerStateChanged(float timeRemaining, bool frozen, float frozenCurrentDuration, int frozenMaxDuration)
{
    // A freeze that starts or ends meanwhile is not lost: the first update after the peak compares
    // the state with what is shown and catches up.
    if (_animating)
        return;
    // The update that starts a freeze still passes here, because the flag is set further down. It
    // writes the time once more and shows the bar; later frozen updates leave the text standing.
    if (!frozen || !_freezeAnimationEnabled)
    {
        SetTimerText(timeRemaining);
        _parts.freezeFillBarImage->Owner()->SetActive(frozen);
    }
    if (frozen)
    {
        if (!_freezeAnimationEnabled)
            ShowFreeze();
        // The bar drains as the freeze runs: a current duration of 3 out of 10 fills it to 0.7.
        _parts.freezeFillBarImage->SetFillAmount(1 - frozenCurrentDuration / static_cast<float>(frozenMaxDuration));
        return;
    }
    if (_freezeAnimationEnabled)
        HideFreeze(_parts.freezePowerUpFadeInDuration);
    // Has to follow HideFreeze, which turns the timer white. If 30 seconds or less remain, the
    // pulse paused by the freeze starts again from here.
    UpdatePulse(timeRemaining);
}

void TopHud::ShowFreeze()
{
    const float duration = _parts.freezePowerUpFadeInDuration;
    _freezeAnimationEnabled = true;
    for (const auto& icon : {_parts.freezeIconLeft->Owner(), _parts.freezeIconRight->Owner()})
    {
        icon->SetActive(true);
        // A shrink still running from HideFreeze would otherwise end by deactivating the icon that
        // has just been shown.
        Tweens::Kill(icon);
        Tweens::Scale(icon, 1, duration);
    }
    const auto timer = _parts.timerText->Owner();
    Tweens::Kill(timer, true);
    // The pulse tints the same text, so it has to stop before the frozen color is set or it would
    // paint over it.
    PausePulse();
    _parts.timerText->SetColor(_parts.textFrozenColor);
    Tweens::PunchScale(timer, {0.1f, 0.1f, 0.1f}, duration, {.vibrato = 1, .elasticity = 0.5f});
}

void TopHud::HideFreeze(float duration)
{
    _freezeAnimationEnabled = false;
    for (const auto& icon : {_parts.freezeIconLeft->Owner(), _parts.freezeIconRight->Owner()})
    {
        Tweens::Kill(icon);
        // The icon stays active until it has shrunk to nothing, so a duration above 0 can be seen.
        Tweens::Scale(icon, 0, duration).OnComplete([icon] { icon->SetActive(false); });
    }
    _parts.timerText->SetColor(Color::White());
}

void TopHud::UpdatePulse(float timeRemaining)
{
    const bool isHurried = timeRemaining <= HurrySeconds;
    // Acts only when the pulse has to change. Restarting it on each update would keep throwing it
    // back to its start.
    if (isHurried == _timeRemainingBelow30sAnimation.IsPlaying())
        return;
    if (isHurried)
        _timeRemainingBelow30sAnimation.Restart();
    else
    {
        // The pause can catch the text at any shade between white and red, so the color is reset
        // after it.
        PausePulse();
        _parts.timerText->SetColor(Color::White());
    }
}

void TopHud::PausePulse()
{
    _timeRemainingBelow30sAnimation.Pause();
}

void TopHud::OnIncreaseTimer(int secondsIncreased, Action onAnimationStart, Action onAnimationCompleted)
{
    _animating = true;
    const TimerConfiguration& timings = *GameConfiguration::Get().timerConfiguration;
    const float halfSwell = timings.increaseTimerScaleDuration / 2;
    const auto timer = _parts.timerText->Owner();
    const auto label = _parts.increaseTimerText;
    const auto labelRect = label->Owner()->Get<Ui::RectTransform>();

    const auto showLabel = [=] {
        if (onAnimationStart)
            onAnimationStart();
        label->SetText("+" + TimeManager::GetTimeFormatFromSeconds(static_cast<float>(secondsIncreased)));
        label->Owner()->SetActive(true);
    };
    const auto putLabelAway = [=, this] {
        label->Owner()->SetActive(false);
        label->SetText("");
        // The move starts from wherever the label is, so it must be back home before the next
        // added time.
        labelRect->SetAnchoredPosition(_increaseTimerTextHome);
    };
    const auto peak = [=, this] {
        // Cleared before the callback, so that a timer update made from within it is not ignored.
        _animating = false;
        if (onAnimationCompleted)
            onAnimationCompleted();
    };
    // The label moves to the timer and is put away, then the timer swells to 1.2 and shrinks back.
    // The peak callback stands between the two halves, so the new time can appear while the timer
    // is at its largest.
    Sequence::Create(this)
        .AppendCallback(showLabel)
        .Append(Tweens::AnchoredMove(labelRect, _parts.increaseTimerTextDestination, timings.increaseTimerMoveDuration)
                    .SetEase(Ease::InQuart))
        .AppendCallback(putLabelAway)
        .Append(Tweens::Scale(timer, 1.2f, halfSwell).SetEase(Ease::OutCirc))
        .AppendCallback(peak)
        .Append(Tweens::Scale(timer, 1, halfSwell))
        .SetEase(Ease::OutCirc)
        .OnComplete([timer] { timer->SetLocalScale(1); });
}

}
