/*
 * Shows and hides the tutorial's hints by index, and only during the first tutorial race;
 * otherwise both calls do nothing. The gear hint also turns the freeze effect on and off, so its
 * ShowHint needs a matching HideHint.
 */
#include "race/hud/tutorial_hints_manager.h"

#include "core/player/tutorial_progress.h"
#include "race/cameras/effects.h"
#include "race/hud/interaction.h"

namespace race {
namespace {

constexpr int kGearHint = base::Index(core::Hint::Type::Gear);

}  // namespace

REGISTER_COMPONENT(TutorialHintsManager);

void TutorialHintsManager::ShowHint(int index)
{
    if (!core::IsFirstTutorialRace()) return;
    // An index outside the list throws here, before the freeze can begin.
    tutorialHints.at(index)->ShowForHint();
    if (index == kGearHint) Effects::Required().PlayFreezeEffect(true);
}

void TutorialHintsManager::HideHint(int index)
{
    if (!core::IsFirstTutorialRace()) return;
    if (index == kGearHint) Effects::Required().PlayFreezeEffect(false);
    tutorialHints.at(index)->HideForHint();
}

}  // namespace race
