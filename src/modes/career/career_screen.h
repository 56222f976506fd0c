#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "core/screens/view_componenet.h"
#include "engine/scene/template.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/view.h"

namespace core {
class BraskButton;
}

namespace modes {

class CareerOpponentHolder;
struct CareerTeam;

/// One rival team of the career with its opponents, and the race against the next of them.
class CareerScreen : public core::ViewComponenet {
public:
    using ViewComponenet::Hide;

    /// Fills the screen and shows it.
    void SetData(const CareerTeam& team, int idTeam);
    void Hide() override;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void FillCards(const CareerTeam& team, int beaten);
    void ScrollTo(int card);
    void OnTeamButtonClicked();
    void OnRaceButtonClicked();

    ui::Gradient uIGradient;
    ui::Image logoImage;
    ui::Image progressImage;
    ui::ScrollView scrollRect;
    ui::Text betText;
    ui::Text teamDescriptionText;
    ui::Text progressText;
    ui::Text buttonTeamText;
    ui::View raceButtonView;
    ui::View teamButtonView;
    engine::Ref<core::BraskButton> teamButton;
    engine::Ref<core::BraskButton> raceButton;
    engine::Template holderTemplate;

    std::vector<engine::Ref<CareerOpponentHolder>> holders;  ///< Grows to the largest team shown.
    engine::Tween scroll;
    int focusedCard = 0;
    glm::vec2 laidOutFor{};  ///< The window's size when the list was last scrolled to the card.

    SCENE_FIELDS(uIGradient, logoImage, progressImage, scrollRect, betText, teamDescriptionText,
                 progressText, buttonTeamText, raceButtonView, teamButtonView, teamButton,
                 raceButton, holderTemplate)
};

}  // namespace modes
