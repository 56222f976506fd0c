/*
 * Shows and hides tutorial hints by index, but only while the profile's tutorial is incomplete and
 * chooseCarTutorial is not set. The hint with Gear's index also turns the freeze effect on and
 * off.
 */
#include "core/popups/tutorial_hints.h"

#include <utility>

#include "core/player/player_manager.h"
#include "race/cameras/effects.h"
#include "race/hud/interaction.h"

namespace core {

REGISTER_COMPONENT(Hint);
REGISTER_COMPONENT(TutorialHintsManager);

namespace {

constexpr int kGearHint = base::Index(Hint::Type::Gear);

bool IsTutorialRace()
{
    return !Player().GetProfile().tutorialComplete && !Player().chooseCarTutorial;
}

}  // namespace

void Hint::Show()
{
    // The exchange sets the flag and returns its old value, so only the first call gets through.
    if (!std::exchange(isShow, true)) Self().SetActive(true);
}

void Hint::Hide()
{
    if (!std::exchange(isHide, true)) Self().SetActive(false);
}

void TutorialHintsManager::ShowHint(int index)
{
    if (!IsTutorialRace()) return;
    // An index outside the list throws here, before the freeze could start for a hint that does
    // not exist.
    tutorialHints.at(index)->ShowForHint();
    if (index == kGearHint) race::Effects::Required().PlayFreezeEffect(true);
}

void TutorialHintsManager::HideHint(int index)
{
    if (!IsTutorialRace()) return;
    if (index == kGearHint) race::Effects::Required().PlayFreezeEffect(false);
    tutorialHints.at(index)->HideForHint();
}

}  // namespace core
