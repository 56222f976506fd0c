#include "core/buttons/index_buttons.h"
#include "core/model/drop_prize.h"
#include "core/player/player_manager.h"

namespace garage {

/// A button for one kind of blueprint, which shows how many of them the player has.
class InventoryBlueprintButton : public core::BraskButtonIndexEvent {
public:
    void SetData(int buttonIndex, base::Callback<int> onClick)
    {
        SetOnClick(buttonIndex, std::move(onClick));
        const int count = core::Player().GetProfile().GetNumberOfBlueprints(blueprint);
        blueprintsNumberText.SetText(fmt::format("x{}", count));
        Show();
    }

private:
    ui::Text blueprintsNumberText;
    core::DropPrize blueprint{};

    SCENE_FIELDS(blueprintsNumberText, blueprint)
};

REGISTER_COMPONENT(InventoryBlueprintButton);

}  // namespace garage
