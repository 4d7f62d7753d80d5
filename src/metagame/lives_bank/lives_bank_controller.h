#pragma once

#include "engine/scene/template.h"
#include "metagame/hub/game_flow_state.h"
#include "metagame/lives_bank/received_life_info.h"

namespace Tumbletile
{

class BaseChallengeProperties;
class ChallengeDevMenu;
class CommunityBadgeController;
class LiveRequestController;
class LivesBankDataManager;
class LivesBankLifeEntry;
class LivesBankProperties;
class LivesBankViewMain;

namespace Ui
{
class Image;
class Label;
}

/// The lives bank: gifts of lives that wait, apart from the regular ones, until the player claims them. Its page has a
/// row for each.
class LivesBankController : public Component
{
public:
    struct Wiring
    {
        Ref<BaseChallengeProperties> properties;
        Ref<LivesBankDataManager> challengeDataManager;
        Ref<LiveRequestController> requestSystem;
        Ref<LivesBankViewMain> mainView;
        Ref<Ui::Image> fillBarImage;
        Ref<Ui::Label> fillBarText;
        Ref<SceneObject> entriesHolder;
        Template<LivesBankLifeEntry> lifeTemplate;

        /// The list, and the invitation that replaces it while the bank is empty and the community open.
        Ref<SceneObject> livesHolder;
        Ref<SceneObject> askCommunityPopup;
        Ref<CommunityBadgeController> livesBadgeController;
        Ref<ChallengeDevMenu> devMenu = {};
    };

    /// Empty while no loaded scene has one.
    static Ref<LivesBankController> Get();

    explicit LivesBankController(Wiring wiring) : _ui(std::move(wiring)) {}

    /// Runs once: in the first frame, or before the first use if that is earlier.
    void Initialise();
    bool Initialised() const { return _initialised; }

    /// The limit is tested once, before the first life, so the bank may end up above it.
    void GiveLivesToBank(const std::vector<ReceivedLifeInfo>& lives, bool ignoreBankLimit);
    void GiveMultipleLivesToBank(const std::vector<ReceivedLifeInfo>& lives) { GiveLivesToBank(lives, false); }
    void GiveOneLifeToBank(const ReceivedLifeInfo& life, bool ignoreBankLimit);

    /// Forgets a row and its life. The row destroys itself.
    void RemoveLife(const Ref<LivesBankLifeEntry>& entry);

    /// A copy of the rows, oldest first.
    std::vector<Ref<LivesBankLifeEntry>> GetActiveEntries();

    int HeldCount() const;
    bool IsFull() const;
    const Ref<BaseChallengeProperties>& GetProperties() const { return _ui.properties; }

    /// Throws when the properties are absent or of another kind.
    const LivesBankProperties& GetCastProperties() const;

    void ShowMainPanel();
    void OnShowButtonClick() { ShowMainPanel(); }

    /// With online time, lets the community catch up, which may add lives.
    void UpdateView();

    void OnStart() override { Initialise(); }
    void OnApplicationFocus(bool hasFocus) override;

private:
    void CreateNewEntry(const ReceivedLifeInfo& life);
    void ShowCounts();
    void UpdateBadge();
    void SetupAskNowPopup();
    void SetUpFillBar();
    void OnGameFlowStateChange(GameFlowState state);

    Wiring _ui;
    std::vector<Ref<LivesBankLifeEntry>> _entryList;
    bool _initialised = false;
};

}
