#include "core/popups/tutorial_hints.h"

#include <utility>

#include "core/player/player_manager.h"

namespace core {

REGISTER_COMPONENT(Hint);
REGISTER_COMPONENT(TutorialHintsManager);

namespace {

bool IsTutorialRace()
{
    return !Player().GetProfile().tutorialComplete && !Player().chooseCarTutorial;
}

}  // namespace

void Hint::Show()
{
    if (!std::exchange(isShow, true)) Self().SetActive(true);
}

void Hint::Hide()
{
    if (!std::exchange(isHide, true)) Self().SetActive(false);
}

void TutorialHintsManager::ShowHint(int index)
{
    if (!IsTutorialRace()) return;
    tutorialHints.at(index).Show();
}

void TutorialHintsManager::HideHint(int index)
{
    if (!IsTutorialRace()) return;
    tutorialHints.at(index).Hide();
}

}  // namespace core
