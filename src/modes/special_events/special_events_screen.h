#pragma once

#include <vector>

#include "core/screens/view_componenet.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/view.h"

namespace core {
class BraskButton;
}

namespace modes {

class HolderChampionsSinglePlayer;
class PerfectLaunchToggle;

/// The ten opponents of the active special event. Opening it asks what is to become of won cars.
class SpecialEventsScreen : public core::ViewComponenet {
public:
    using ViewComponenet::Show;

    void Init() override;
    void Show() override;

    /// The player has taken the won cars, which ends the event.
    void ClaimCars() { AsignBottom(); }

private:
    void OnEnable() override;
    void AskAboutWonCars();
    void AsignHolders();
    void AsignBottom();
    void OnInfoButtonClicked();
    void OnRaceButtonClicked();

    ui::Text eventNameText;
    ui::Text raceNumberText;
    ui::Text pointsText;
    ui::Text finishText;
    ui::ScrollView scrollRect;
    ui::View raceButtonView;
    ui::View finishView;
    engine::Ref<core::BraskButton> infoButton;
    engine::Ref<core::BraskButton> raceButton;
    engine::Ref<PerfectLaunchToggle> perfectLaunch;
    std::vector<engine::Ref<HolderChampionsSinglePlayer>> holderOpponents;

    SCENE_FIELDS(eventNameText, raceNumberText, pointsText, finishText, scrollRect, raceButtonView,
                 finishView, infoButton, raceButton, perfectLaunch, holderOpponents)
};

}  // namespace modes
