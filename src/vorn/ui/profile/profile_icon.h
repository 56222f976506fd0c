#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/value_controls.h"

namespace vorn {

class AvatarDrawer;

/// The lobby's corner of the signed-in player: name, level, experience and avatar, kept current by
/// the profile module. A press opens the account window.
class ProfileIcon : public engine::Component {
public:
    void ShowAccountInfo();

private:
    void OnStart() override;
    void DrawName() const;
    void DrawLevel() const;
    void DrawAvatar() const;

    ui::Text nickNameLabel;
    ui::Text levelLabel;
    ui::Text expLabel;
    ui::Slider expSlider;
    engine::Ref<AvatarDrawer> avatar;
    ui::Button accountButton;

    SCENE_FIELDS(nickNameLabel, levelLabel, expLabel, expSlider, avatar, accountButton)
};

}  // namespace vorn
