/*
 * Shows one gift and carries out a press on its button. With room among the regular lives, a claim
 * grants the amount and removes the row; without room it only fades a message in and out.
 * Whichever way a row goes, it leaves the controller before it is destroyed, so the bank is
 * already up to date while the animation plays.
 */
#include "metagame/lives_bank/lives_bank_life_entry.h"

#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "kit/labels.h"
#include "metagame/hub/data_manager.h"
#include "metagame/lives_bank/lives_bank_controller.h"

namespace Tumbletile
{

void LivesBankLifeEntry::OnCreate()
{
    _ui.useLife->OnClick.Add(this, &LivesBankLifeEntry::OnClaimLife);
}

void LivesBankLifeEntry::SetupButton(const ReceivedLifeInfo& life)
{
    _myLife = life;
    if (life.sender == ReceivedLifeInfo::FreeLivesSender)
        Kit::SetText(_ui.whoGivesU, Localized("lives_bank_free_sender", "FREE LIVES"));
    else
        _ui.whoGivesU->SetText(life.sender);
    Kit::SetText(_ui.whatGivesU, Localized("lives_bank_extra_life", "{0} EXTRA LIFE").With(life.amount));
    _ui.whatGivesUHeart->SetText(ToText(life.amount));
}

void LivesBankLifeEntry::OnClaimLife()
{
    // Stays off after a successful claim, since a second tap during the closing animation would
    // grant the gift again. Only the end of the full-lives message turns it back on.
    _ui.useLife->SetInteractable(false);
    // Room for one life is enough: with one missing, a gift of 3 is still passed on whole.
    if (DataManager::Get()->LivesCount() >= ConstantsDEZ::MAX_LIVES)
    {
        ShowMoreLivesDescription();
        return;
    }
    DataManager::Get()->GetLifeFromLivesBank(_myLife.amount);
    DestroyMeWithAnimation();
}

void LivesBankLifeEntry::ShowMoreLivesDescription()
{
    Kit::SetText(_ui.moreLivesDescriptionText, Localized("dez_full_lives_description", "Your lives are full!"));
    Sequence::Create(this)
        .Append(Tweens::Fade(_ui.moreLivesDescription, 1, 0.5f))
        .AppendInterval(0.5f)
        .Append(Tweens::Fade(_ui.moreLivesDescription, 0, 0.5f))
        .OnComplete([this] { _ui.useLife->SetInteractable(true); });
}

void LivesBankLifeEntry::ClaimLifeWithoutView()
{
    DataManager::Get()->GetLifeFromLivesBank(_myLife.amount);
    LivesBankController::Get()->RemoveLife(this);
    Owner()->Destroy();
}

void LivesBankLifeEntry::DestroyMeWithAnimation()
{
    LivesBankController::Get()->RemoveLife(this);

    const Ref<Ui::RectTransform> row = Ui::RectTransform::Of(*Owner());
    const Tween collapse = Tweens::Value(row, row->Height(), 0, 0.1f, [row](float height) { row->SetHeight(height); });
    // The body grows for 0.2 s and shrinks until 0.3 s. The collapse overlaps that, from 0.22 to
    // 0.32 s, so the gap closes as the body vanishes.
    Sequence::Create(this)
        .Append(Tweens::Scale(_ui.container, 1.1f, 0.2f))
        .Append(Tweens::Scale(_ui.container, 0, 0.1f))
        .Insert(0.22f, collapse)
        .OnComplete([this] { Owner()->Destroy(); });
}

}
