/*
 * Keeps the stored gifts, the rows on the page and the counters drawn from them in step. Gifts
 * enter through GiveLivesToBank and leave through RemoveLife; both change the store and the rows
 * first, then redraw the badge, the invitation and the fill bar. The rows exist only after
 * Initialise, so giving lives and asking for the rows both call it first.
 */
#include "metagame/lives_bank/lives_bank_controller.h"

#include "challenges/core/challenge_dev_menu.h"
#include "debug/test_device/test_device.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "kit/labels.h"
#include "metagame/clock/app_time.h"
#include "metagame/community/community_badge_controller.h"
#include "metagame/community/community_data_manager.h"
#include "metagame/community/live_request_controller.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/lives_bank/lives_bank_data_manager.h"
#include "metagame/lives_bank/lives_bank_life_entry.h"
#include "metagame/lives_bank/lives_bank_properties.h"
#include "metagame/lives_bank/lives_bank_view_main.h"
#include "runtime/exception.h"

namespace Tumbletile
{

Ref<LivesBankController> LivesBankController::Get()
{
    static Ref<LivesBankController> instance;
    // An empty result is not kept for good: the next call searches again, so a controller in a
    // scene loaded later is still found.
    if (!instance)
        instance = World::Find<LivesBankController>(Inactive::Include);
    return instance;
}

void LivesBankController::Initialise()
{
    // The flag is set before the work starts, so a repeated or nested call returns at once and
    // neither the rows nor the listener are doubled.
    if (std::exchange(_initialised, true))
        return;
    _ui.challengeDataManager->Initialise();
    _ui.mainView->Initialise();
    auto& onFlowChanged = DuriRadiDurozavEventsManager::Get()->OnGameFlowStateChangedEvent;
    onFlowChanged.Add(this, &LivesBankController::OnGameFlowStateChange);
    if (_ui.devMenu)
        _ui.devMenu->Initialise(TestDevice::Instance().IsEnabled());

    for (const ReceivedLifeInfo& life : _ui.challengeDataManager->GetLivesHeld())
        CreateNewEntry(life);
    ShowCounts();
}

void LivesBankController::GiveOneLifeToBank(const ReceivedLifeInfo& life, bool ignoreBankLimit)
{
    GiveLivesToBank({life}, ignoreBankLimit);
}

void LivesBankController::GiveLivesToBank(const std::vector<ReceivedLifeInfo>& lives, bool ignoreBankLimit)
{
    // Must come before AddNewLife: Initialise makes a row for each stored gift, so a gift stored
    // ahead of it would get two rows.
    Initialise();
    // With a limit of 10 and 9 gifts held, a batch of 3 is taken whole and leaves 12. With 10
    // held, the whole batch is dropped silently.
    if (IsFull() && !ignoreBankLimit)
        return;
    for (const ReceivedLifeInfo& life : lives)
    {
        _ui.challengeDataManager->AddNewLife(life);
        CreateNewEntry(life);
    }
    ShowCounts();
}

void LivesBankController::RemoveLife(const Ref<LivesBankLifeEntry>& entry)
{
    // A row that is no longer listed has already given up its gift. Going on would remove an equal
    // gift that belongs to another row.
    if (std::erase(_entryList, entry) == 0)
        return;
    _ui.challengeDataManager->RemoveLife(entry->MyLifeInfo());
    ShowCounts();
}

std::vector<Ref<LivesBankLifeEntry>> LivesBankController::GetActiveEntries()
{
    Initialise();
    return _entryList;
}

int LivesBankController::HeldCount() const
{
    return static_cast<int>(_ui.challengeDataManager->GetLivesHeld().size());
}

bool LivesBankController::IsFull() const
{
    return HeldCount() >= GetCastProperties().maxLivesHeld;
}

const LivesBankProperties& LivesBankController::GetCastProperties() const
{
    const auto properties = _ui.properties.As<LivesBankProperties>();
    if (!properties)
        throw Exception("Lives Bank properties is null");
    return *properties;
}

void LivesBankController::ShowMainPanel()
{
    _ui.mainView->OnShow();
    UpdateBadge();
    SetupAskNowPopup();
}

void LivesBankController::UpdateView()
{
    if (!AppTime::Get()->OnlineTimeConnected())
        return;
    _ui.requestSystem->DoUpdate();
    UpdateBadge();
}

void LivesBankController::OnApplicationFocus(bool hasFocus)
{
    if (hasFocus)
        UpdateView();
}

void LivesBankController::OnGameFlowStateChange(GameFlowState state)
{
    if (state == GameFlowState::Home)
        UpdateView();
}

void LivesBankController::CreateNewEntry(const ReceivedLifeInfo& life)
{
    const auto entry = Instantiate(_ui.lifeTemplate, _ui.entriesHolder);
    entry->SetupButton(life);
    _entryList.push_back(entry);
}

void LivesBankController::ShowCounts()
{
    UpdateBadge();
    SetupAskNowPopup();
    SetUpFillBar();
}

void LivesBankController::UpdateBadge()
{
    _ui.livesBadgeController->ChangeAmount(HeldCount());
}

void LivesBankController::SetupAskNowPopup()
{
    const bool invites = HeldCount() == 0 && IsCommunityUnlocked();
    _ui.askCommunityPopup->SetActive(invites);
    _ui.livesHolder->SetActive(!invites);
}

void LivesBankController::SetUpFillBar()
{
    const int rows = static_cast<int>(_entryList.size());
    const int capacity = GetCastProperties().maxLivesHeld;
    Kit::SetText(_ui.fillBarText, Localized("lives_bank_fill", "{0}/{1} FREE LIVES").With(rows, capacity));
    // The casts keep the fraction: 3 of 10 fills 0.3, where whole numbers would give 0. A bank
    // above its limit reads "12/10" while the bar stops at full.
    _ui.fillBarImage->SetFillAmount(Math::Clamp01(static_cast<float>(rows) / static_cast<float>(capacity)));
}

}
