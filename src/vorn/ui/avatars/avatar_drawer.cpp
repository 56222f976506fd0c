#include "vorn/ui/avatars/avatar_drawer.h"

#include "base/color.h"
#include "services/http/image_download.h"
#include "vorn/core/config/icon_tables.h"
#include "vorn/core/storage/cache_utils.h"
#include "vorn/modules/profile/profile_module.h"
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
    useCache = config.UseCacheForAvatars;
    useOnline = config.EnableOnlineStatus;
    onlineImage.SetActive(false);
    // Until a player's own picture is known, or where it cannot be had.
    DisplayDefaultAvatar();
}

void AvatarDrawer::OnEnable()
{
    clickArea.OnClick().Add({WhileEnabled(), [this] { ClickAvatar(); }});
}

void AvatarDrawer::LoadProfileAvatar(const std::string& id, const std::optional<AvatarInfo>& info)
{
    if (!info || displayOption == AvatarDisplayOptions::ONLY_DEFAULT) return DisplayDefaultAvatar();
    if (displayOption == AvatarDisplayOptions::LOAD_AVATAR_SPRITE) {
        return DisplaySpriteAvatar(info->AvatarID);
    }
    if (useCache) ShowCached(id);
    if (Self().ActiveInHierarchy()) Download(info->AvatarURL, id);
}

void AvatarDrawer::LoadProfileAvatar(const std::string& id)
{
    auto& profile = VornModule::Get<VornProfileModule>();
    switch (displayOption) {
        case AvatarDisplayOptions::LOAD_AVATAR_SPRITE:
            return profile.GetProfileAvatarID(
                id, {WhileEnabled(), [this](const VornGetProfileAvatarIDResult& result) {
                         if (!result.IsSuccess) return DisplayDefaultAvatar();
                         DisplaySpriteAvatar(result.AvatarID);
                     }});
        case AvatarDisplayOptions::LOAD_AVATAR_URL: {
            if (useCache) ShowCached(id);
            VornGetProfileRequest request;
            request.ProfileID = id;
            request.Constraints = VornProfileConstraints{.LoadAvatar = true};
            return profile.GetProfileDetail(
                request, {WhileEnabled(), [this, id](const VornGetProfileResult& result) {
                              if (!result.IsSuccess || !result.Avatar)
                                  return DisplayDefaultAvatar();
                              if (!Self().ActiveInHierarchy()) return;
                              Download(result.Avatar->AvatarURL, id);
                          }});
        }
        case AvatarDisplayOptions::ONLY_DEFAULT:
            return DisplayDefaultAvatar();
    }
}

void AvatarDrawer::LoadAvatarFromUrl(const std::string& url, const std::string& id)
{
    if (displayOption == AvatarDisplayOptions::LOAD_AVATAR_URL) Download(url, id);
}

void AvatarDrawer::ShowCached(const std::string& key) const
{
    const std::string cached = CacheUtils::GetTexture(key);
    if (!cached.empty()) avatarImage.SetSprite(cached);
}

void AvatarDrawer::Download(const std::string& url, const std::string& id)
{
    if (url.empty()) return;
    if (useCache && CacheUtils::IsInCache(url)) return ShowCached(url);
    services::DownloadImage(
        url, {WhileEnabled(), [this, url, id](const std::optional<std::string>& png) {
                  if (!png) return DisplayDefaultAvatar();
                  if (useCache) {
                      CacheUtils::Save(url, *png);
                      CacheUtils::Save(id, *png);
                  }
                  avatarImage.SetSprite(ui::SpriteFromBytes(*png));
              }});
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
