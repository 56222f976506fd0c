#pragma once

#include <string>
#include <vector>

#include "base/callback.h"
#include "base/enum_names.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/value_controls.h"
#include "vorn/core/config/settings.h"
#include "vorn/core/records/profile/avatar.h"
#include "vorn/ui/scroll/preload_scroller.h"
#include "vorn/ui/tabs/base_tab.h"

namespace vorn {

class PurchaseButton;

NAMED_ENUM(ProfileSection, INFO, AVATAR);

/// A tab of the profile window, which carries its section's name. It keeps the caption of its
/// template.
class ProfileTab : public BaseTab<std::string> {
private:
    void OnBound() override;
    std::string TitleOf(const std::string& /*value*/) const override;

    ProfileSection tabTitle = ProfileSection::INFO;

    SCENE_FIELDS(tabTitle)
};

/// The player's profile: a section of account information and one of avatars, one at a time.
class ProfileWindows : public engine::Component {
public:
    /// Shows the section named, in any letter case; another name changes nothing.
    void OnTabSelected(const std::string& title);
    void DisplayView(ProfileSection shown) const;
    void CloseWindow();
    ProfileSection Section() const { return section; }

private:
    void OnCreate() override;
    void OnEnable() override;

    std::vector<engine::Ref<ProfileTab>> allTabes;
    engine::Object info;
    engine::Object avatar;
    ProfileSection section = ProfileSection::INFO;

    SCENE_FIELDS(allTabes, info, avatar)
    OPTIONAL_SCENE_FIELDS(section)
    SCENE_OPERATIONS(CloseWindow)
};

/// One avatar of the selector, as the player may have it: selected, to select, to buy or locked.
class AvatarStateDrawer : public IScrollableItem<VornAvatarState> {
public:
    void Display(const VornAvatarState& state) override;
    void SetCallbacks(base::Callback<const VornAvatarState&> selection,
                      base::Callback<const VornAvatarState&> purchase);
    void SelectClick();
    void PurchaseClick();

private:
    void OnEnable() override;

    engine::Object lockState;
    engine::Object availableState;
    engine::Object selectedState;
    engine::Object purchaseState;
    ui::Image avatar;
    ui::Text lockLabel;
    engine::Ref<PurchaseButton> purchaseButton;
    ui::Button selectButton;
    base::Callback<const VornAvatarState&> SelectionAction;
    base::Callback<const VornAvatarState&> PurchaseAction;
    VornAvatarState avatarState;

    SCENE_FIELDS(lockState, availableState, selectedState, purchaseState, avatar, lockLabel,
                 purchaseButton, selectButton)
    SCENE_OPERATIONS(PurchaseClick)
};

/// The pooled list of the avatar selector.
class AvatarListScroller : public PreloadScroller<VornAvatarState> {
    float DeltaToPreload() const override { return 0.7f; }
};

/// Every sprite avatar with the player's state of it; a row selects or buys one.
class AvatarSelector : public engine::Component {
private:
    void OnEnable() override;
    void Display(const AvatarsTableWithStates& table);
    void Select(const VornAvatarState& state);
    void Buy(const VornAvatarState& state);
    /// A choice or a purchase answered with the list as it now stands.
    template <class Result>
    void OnUpdated(const Result& result);

    engine::Ref<AvatarListScroller> scroller;

    SCENE_FIELDS(scroller)
};

/// Stores the address of the player's avatar picture.
class UpdateAvatarUrlForm : public engine::Component {
public:
    void UploadUrl();
    void CleanInput() { urlInput.SetText(""); }

private:
    ui::Input urlInput;

    SCENE_FIELDS(urlInput)
    SCENE_OPERATIONS(UploadUrl, CleanInput)
};

/// Shows the avatar form that fits the configured display mode.
class AvatarWindow : public engine::Component {
public:
    void ShowAvatarForm() const;

private:
    void OnEnable() override { ShowAvatarForm(); }

    engine::Object urlUploadForm;
    engine::Object avatarSelectForm;

    SCENE_FIELDS(urlUploadForm, avatarSelectForm)
};

}  // namespace vorn
