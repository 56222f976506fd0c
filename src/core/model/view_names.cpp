#include "core/model/view_names.h"

#include "core/model/views.h"
#include "garage/model/views.h"
#include "menu/model/views.h"
#include "modes/model/views.h"
#include "online/model/views.h"
#include "race/model/views.h"
#include "upgrades/model/views.h"

/// Views that no screen has any more. They keep their names and numbers, which are never given
/// again; so are 91, 145, 151 to 154 and 160, which had no name left.
// clang-format off
#define RETIRED_VIEWS(View) \
    View(Select_Car_Buttons, 6) \
    View(Container_Car_Info_Principal, 7) \
    View(Showroom_Right, 8) \
    View(Car_Button, 11) \
    View(Car_Pirnicpal_Info, 12) \
    View(Showroom_Right_Buttons, 13) \
    View(Button_Info_Category, 17) \
    View(Part_Button, 22) \
    View(Container_Stages, 23) \
    View(Container_Upgrade_Right, 24) \
    View(Containerd_Upgrade_Middle, 25) \
    View(Upgrade_Component, 26) \
    View(Unlock_Tune, 52) \
    View(PinkSlipUnlockInfo, 60) \
    View(ButtonPerfectLaunch, 66) \
    View(TextCurrentRound, 67) \
    View(ButtonRace, 72) \
    View(ButtonContinue, 73) \
    View(DailyRewardTutorial, 165)
// clang-format on

#define VIEW_DECLARATION(name, number) #name " = " #number ", "

namespace core {

std::string_view EnumDeclaration(ViewNameType)
{
    return "None = 0, " CORE_VIEWS(VIEW_DECLARATION) GARAGE_VIEWS(VIEW_DECLARATION)
        MENU_VIEWS(VIEW_DECLARATION) MODES_VIEWS(VIEW_DECLARATION) ONLINE_VIEWS(VIEW_DECLARATION)
            RACE_VIEWS(VIEW_DECLARATION) UPGRADES_VIEWS(VIEW_DECLARATION)
                RETIRED_VIEWS(VIEW_DECLARATION);
}

}  // namespace core
