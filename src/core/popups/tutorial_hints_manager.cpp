/*
 * Passes hints by index to the race's interaction objects during the first tutorial race, and does
 * nothing outside it. Gear's index also drives the freeze effect.
 */
#include "core/popups/tutorial_hints_manager.h"

#include "core/player/tutorial_progress.h"
#include "race/cameras/effects.h"
#include "race/hud/interaction.h"

namespace core {
namespace {

constexpr int kGearHint = base::Index(Hint::Type::Gear);

}  // namespace

REGISTER_COMPONENT(TutorialHintsManager);

void TutorialHintsManager::ShowHint(int index)
{
    if (!IsFirstTutorialRace()) return;
    // The lookup is checked and comes first: a wrong index throws before the effect is touched.
    tutorialHints.at(index)->ShowForHint();
    if (index == kGearHint) race::Effects::Required().PlayFreezeEffect(true);
}

void TutorialHintsManager::HideHint(int index)
{
    if (!IsFirstTutorialRace()) return;
    if (index == kGearHint) race::Effects::Required().PlayFreezeEffect(false);
    tutorialHints.at(index)->HideForHint();
}

}  // namespace core
