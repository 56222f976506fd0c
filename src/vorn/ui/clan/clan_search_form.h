#pragma once

#include "engine/ui/value_controls.h"
#include "vorn/ui/clan/clan_screen.h"

namespace vorn {

class ClanInfoForm;
class IClan;

/// Finds a clan by its name and shows it, to be joined or asked to join.
class ClanSearchForm : public IClanScreen {
public:
    void Show() override;
    void OnSearch();

private:
    void OnCreate() override;
    void OnDisable() override { searchInput.SetText(""); }

    ui::Input searchInput;
    engine::Ref<ClanInfoForm> clanInfo;
    IClan* VornClan = nullptr;

    SCENE_FIELDS(searchInput, clanInfo)
    SCENE_OPERATIONS(OnSearch)
};

}  // namespace vorn
