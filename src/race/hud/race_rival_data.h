#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace race {

struct Racer;

/// The card that presents a racer during the roll-in. The player's has no title, portrait or team.
class RaceRivalData : public engine::Component {
public:
    void SetData(const Racer& racer);

private:
    void ShowClass(const std::string& letter) const;

    ui::Text nameText;
    ui::Text statusText;
    ui::Text carNameText;
    ui::Text powerPerToneText;
    ui::Text carClassText;
    ui::Gradient carClassGradient;
    ui::Image avatarImage;
    ui::Image teamImage;
    bool isPlayer = false;

    SCENE_FIELDS(nameText, statusText, carNameText, powerPerToneText, carClassText,
                 carClassGradient, avatarImage, teamImage, isPlayer)
};

}  // namespace race
