#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "engine/ui/value_controls.h"

namespace vorn {

struct VornUpdateDisplayNameResult;

/// The signed-in player's account: the name, which can be changed, the ids and the date of
/// registration, and signing out.
class AccountInfoForm : public engine::Component {
public:
    void ShowEditName();
    void ShowNickname();
    void UpdateNickname();
    void OnLogout();

private:
    void OnEnable() override;
    void Draw();
    void DrawLabels();
    void OnDisplayNameUpdated(const VornUpdateDisplayNameResult& result);

    ui::Text nicknameLabel;
    ui::Text profileIDLabel;
    ui::Text registrationLabel;
    ui::Text entityIDLabel;
    engine::Object userNamePanel;
    engine::Object editNamePanel;
    ui::Input editInput;

    SCENE_FIELDS(nicknameLabel, profileIDLabel, registrationLabel, entityIDLabel, userNamePanel,
                 editNamePanel, editInput)
    SCENE_OPERATIONS(ShowEditName, ShowNickname, UpdateNickname, OnLogout)
};

}  // namespace vorn
