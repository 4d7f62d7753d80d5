/*
 * Fills the panel that introduces the weekly challenge, each time it shows. The title, picture and
 * description wait for the week loader, so they may appear after the panel itself has opened.
 */
#include "challenges/weekly/weekly_challenge_view_activator.h"

#include "challenges/core/base_challenge_controller.h"
#include "challenges/core/base_challenge_properties.h"
#include "challenges/core/challenge_data_manager.h"
#include "challenges/weekly/weekly_texts.h"
#include "kit/kit.h"

namespace Tumbletile
{

void WeeklyChallengeViewActivator::OnShow()
{
    SetUp();
    ChallengeActivatorPanel::OnShow();
}

void WeeklyChallengeViewActivator::SetUp()
{
    // The main panel's info button can bring a player here too. One still below the level leaves
    // the flag as it was, and so has not joined by looking.
    if (_challengeController->IsUnlocked())
        _challengeController->GetDataManager()->SetFirstTimeShowing(false);
    WeeklyChallengeWeekLoader::Instance()->WhenLoaded(this, [this] { ShowTheme(); });
}

void WeeklyChallengeViewActivator::ShowTheme() const
{
    const auto loader = WeeklyChallengeWeekLoader::Instance();
    _ui.challengeImage->SetSprite(loader->LargeSprite());
    Kit::SetText(_ui.title, WeeklyTexts::Title());
    Kit::SetText(_ui.description, _challengeController->IsUnlocked()
                                      ? Localized(loader->DescriptionKey(), "Weekly challenge description")
                                      : WeeklyTexts::UnlocksAt(_challengeController->GetProperties()->minimumLevel));
}

}
