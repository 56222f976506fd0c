#include "vorn/ui/avatars/avatar_drawer.h"

#include "base/color.h"
#include "vorn/core/config/icon_tables.h"
#include "vorn/ui/popups/popup_viewer.h"

namespace vorn {

REGISTER_COMPONENT(AvatarDrawer);

namespace {

std::function<bool(const std::string&)>& ClickHandler()
{
    static std::function<bool(const std::string&)> handler;
    return handler;
}

constexpr base::Color kOnline = base::Color::Bytes(0, 255, 0);
constexpr base::Color kOffline = base::Color::Bytes(255, 0, 0);

}  // namespace

void AvatarDrawer::SetClickHandler(std::function<bool(const std::string&)> handler)
{
    ClickHandler() = std::move(handler);
}

bool AvatarDrawer::OpenGameCard(const std::string& profileID)
{
    return ClickHandler() && ClickHandler()(profileID);
}

void AvatarDrawer::OnBound()
{
    const auto& config = VornScriptable::Get<ProfileConfigData>();
    displayOption = config.AvatarDisplay;
    useOnline = config.EnableOnlineStatus;
    onlineImage.SetActive(false);
}

void AvatarDrawer::OnEnable()
{
    clickArea.OnClick().Add({WhileEnabled(), [this] { ClickAvatar(); }});
}

void AvatarDrawer::LoadProfileAvatar(const std::string& /*profileID*/,
                                     const std::optional<AvatarInfo>& info)
{
    if (!info || displayOption != AvatarDisplayOptions::LOAD_AVATAR_SPRITE) {
        return DisplayDefaultAvatar();
    }
    DisplaySpriteAvatar(info->AvatarID);
}

void AvatarDrawer::DisplayDefaultAvatar()
{
    avatarImage.SetSprite(VornScriptable::Get<ProfileConfigData>().DefaultAvatar);
}

void AvatarDrawer::DisplaySpriteAvatar(const std::string& avatarID)
{
    const SpritePath sprite = VornScriptable::Get<AvatarIcons>().GetSprite(avatarID);
    if (sprite.empty()) return DisplayDefaultAvatar();
    avatarImage.SetSprite(sprite);
}

void AvatarDrawer::DrawOnlineStatus(const std::optional<OnlineStatusData>& status)
{
    if (!useOnline || !onlineImage) return;
    onlineImage.SetActive(true);
    onlineImage.SetColor(status && status->IsOnline ? kOnline : kOffline);
}

void AvatarDrawer::ClickAvatar()
{
    if (!profileID.empty()) PopupViewer().ShowUserInfo(profileID);
}

}  // namespace vorn
