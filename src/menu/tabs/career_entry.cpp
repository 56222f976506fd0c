/*
 * Writes one career percentage both as text and as a bar fill, so 45 shows as "45%" and fills
 * 0.45, and leaves a tab for the map with a callback that restores it.
 */
#include "menu/tabs/career_entry.h"

#include "menu/hub/main_manager.h"
#include "modes/model/career/career_opponent_names.h"

namespace menu {

void ShowCareerProgress(const ui::Text& percentageText, const ui::Image& bar)
{
    const int percentage = modes::CareerOpponentNames::GetCareerPercentage();
    percentageText.SetText(fmt::format("{}%", percentage));
    bar.SetFill(static_cast<float>(percentage) / 100);
}

void OpenCareerFrom(core::ViewNameType tab)
{
    Hub().EnterMap();
    MainManager::HideTab(tab);
    Hub().OnBackFromMap = [tab] { MainManager::ShowTab(tab); };
    Hub().CheckCareerDialog();
}

}  // namespace menu
