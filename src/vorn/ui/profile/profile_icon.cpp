/*
 * Draws the signed-in player's name, level and avatar from the profile module and redraws each
 * part when the module reports a change. Starting subscribes first, then draws what is already
 * held, then asks for fresh data. The event and answer handlers ignore their arguments and read
 * the module again, so one draw method serves the first picture and later updates.
 */
#include "vorn/ui/profile/profile_icon.h"

#include <fmt/format.h>

#include "vorn/core/config/settings.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/modules/profile/profile_module.h"
#include "vorn/ui/avatars/avatar_drawer.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {

REGISTER_COMPONENT(ProfileIcon);

namespace {

IProfile& Profile()
{
    return VornModule::Get<VornProfileModule>();
}

}  // namespace

void ProfileIcon::OnStart()
{
    IProfile& profile = Profile();
    profile.OnDisplayNameUpdated.Add({this, [this](const auto&) { DrawName(); }});
    profile.OnPlayerExperienceUpdated.Add({this, [this](const auto&) { DrawLevel(); }});
    profile.OnAvatarUpdated.Add({this, [this](const auto&) { DrawAvatar(); }});
    accountButton.OnClick().Add({this, &ProfileIcon::ShowAccountInfo});

    // Drawn before any answer, so the labels show the module's present values while the requests
    // run.
    DrawName();
    DrawLevel();
    profile.GetAccountInfo({this, [this](const auto&) { DrawName(); }});
    // With PreloadLevelData set, no level request is made here: the cached level drawn above
    // stands until an experience update.
    if (!VornScriptable::Get<AuthData>().PreloadLevelData) {
        profile.GetProfileLevelDetail({this, [this](const auto&) { DrawLevel(); }});
    }
    DrawAvatar();
}

void ProfileIcon::DrawName() const
{
    nickNameLabel.SetLiteral(Profile().DisplayName());
}

void ProfileIcon::DrawLevel() const
{
    const LevelInfo& level = Profile().CachedLevelInfo();
    levelLabel.SetLiteral(std::to_string(level.CurrentLevel));
    // With CurrentExp 40 and NextLevelExp 100 the label reads "40/100".
    expLabel.SetLiteral(fmt::format("{}/{}", level.CurrentExp, level.NextLevelExp));
    // An empty span, as at the top level, would divide by nothing.
    expSlider.SetValue(level.GetProgress());
}

// The configured display mode picks the source. A player with no avatar gives an empty id or
// address, so the optional avatar is never read when absent.
void ProfileIcon::DrawAvatar() const
{
    const IProfile& profile = Profile();
    switch (VornScriptable::Get<ProfileConfigData>().AvatarDisplay) {
        case AvatarDisplayOptions::LOAD_AVATAR_SPRITE:
            return avatar->DisplaySpriteAvatar(profile.Avatar() ? profile.Avatar()->AvatarID : "");
        case AvatarDisplayOptions::LOAD_AVATAR_URL:
            return avatar->LoadAvatarFromUrl(profile.Avatar() ? profile.Avatar()->AvatarURL : "",
                                             profile.ProfileID());
        case AvatarDisplayOptions::ONLY_DEFAULT:
            return avatar->DisplayDefaultAvatar();
    }
}

// An empty template path means the set has no account window, and the press does nothing.
void ProfileIcon::ShowAccountInfo()
{
    const TemplatePath& window = VornScriptable::Get<ProfileTemplates>().AccountForm;
    if (!window.empty()) UIView::ShowWindow(window);
}

}  // namespace vorn
