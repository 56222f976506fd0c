#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/value_controls.h"
#include "vorn/ui/popups/popup_requests.h"

/// The package's popups. Each is one window that closes itself by switching its own object off;
/// its buttons call the handlers named in its template.
namespace vorn {

struct ItemsIcons;

/// What the message popups share: a title over a body text.
class MessagePopupBase : public engine::Component {
protected:
    void Write(std::string_view title, std::string_view text) const;
    /// The same with a body from outside, such as the backend's, shown exactly as it came.
    void WriteLiteral(std::string_view title, std::string_view text) const;

private:
    ui::Text titleText;
    ui::Text body;

    SCENE_FIELDS(titleText, body)
};

/// A message with an OK button.
class SimplePopup : public MessagePopupBase {
public:
    void Setup(PopupRequest request);
    void Clear();
    /// "Error" over the failure's message, drawn as a failure until the next Setup. The message
    /// may carry another player's words, such as a ban's reason, so no markup in it is styled.
    void SetupError(std::string_view message);
    void OnOk();

private:
    base::Callback<> CurrentAction;

    SCENE_OPERATIONS(OnOk)
};

/// A question with yes and no. Closing it any other way counts as no.
class YesNoPopup : public MessagePopupBase {
public:
    void Setup(YesOrNoPopupRequest request);
    void Clear();
    void OnYes();
    void OnNo();

private:
    base::Callback<> YesAction;
    base::Callback<> NoAction;

    SCENE_OPERATIONS(OnYes, OnNo)
};

/// A line of text to write, saved or given up.
class EditTextPopup : public engine::Component {
public:
    void Setup(EditTextPopupRequest request);
    void Clear();
    void SaveHandler();
    void NoHandler();

private:
    ui::Text titleText;
    ui::Input input;
    base::Callback<const std::string&> SaveAction;
    base::Callback<> CancelAction;

    SCENE_FIELDS(titleText, input)
    SCENE_OPERATIONS(SaveHandler, NoHandler)
};

/// The choice of one of a clan's roles.
class ChangeRolePopup : public engine::Component {
public:
    void Setup(ChangeRolePopupRequest request);
    void SaveHandler();
    void NoHandler();

private:
    ui::Dropdown roleDropdown;
    base::Callback<const std::string&> SelectAction;
    base::Callback<> CancelAction;
    std::vector<ClanRoleInfo> Roles;

    SCENE_FIELDS(roleDropdown)
    SCENE_OPERATIONS(SaveHandler, NoHandler)
};

/// One catalog item's picture under a title, with an OK button.
class ItemPopup : public engine::Component {
public:
    void Setup(const std::string& itemID, const std::string& title, base::Callback<> onOk);
    void Clear();
    void OnOk();

private:
    void OnBound() override;

    ui::Text titleText;
    ui::Image itemIcon;
    base::Callback<> CurrentAction;
    const ItemsIcons* Icons = nullptr;

    SCENE_FIELDS(titleText, itemIcon)
    SCENE_OPERATIONS(OnOk)
};

/// The spinner of the loading popup: it turns its circle while it is shown.
class LoadingScreen : public engine::Component {
private:
    void OnLateUpdate() override;

    engine::Object circleTransform;
    float animationSpeed = 360;  ///< Degrees a second, clockwise.

    SCENE_FIELDS(circleTransform)
    OPTIONAL_SCENE_FIELDS(animationSpeed)
};

/// What a reward holds, as icons, with an OK button.
class RewardPopup : public engine::Component {
public:
    void OnOk() { Self().SetActive(false); }

private:
    SCENE_OPERATIONS(OnOk)
};

}  // namespace vorn
