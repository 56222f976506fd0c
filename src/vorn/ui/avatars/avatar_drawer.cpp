/*
 * Draws a player's picture from a sprite table, a download or the device cache, as the display
 * mode read in OnBound decides. A load goes through Begin, which cuts off earlier requests and
 * settles what shows meanwhile; the answer then replaces that picture through ShowSprite or
 * Download. shownFor ties the picture to a player, while profileID, set apart from it by
 * SetClickable, decides what a tap opens. The game's card handler is a single static that all
 * drawers share.
 */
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

struct ClickHandler {
    std::function<bool(const std::string&)> open;
    base::Watch owner;
};

// A function-local static is built on the first call, so a handler can be set even while other
// static objects are still being initialised.
ClickHandler& GameCard()
{
    static ClickHandler handler;
    return handler;
}

constexpr base::Color kOnline = base::Color::Bytes(0, 255, 0);
constexpr base::Color kOffline = base::Color::Bytes(255, 0, 0);

}  // namespace

void AvatarDrawer::SetClickHandler(const base::Owner* owner,
                                   std::function<bool(const std::string&)> handler)
{
    // The owner is dereferenced here and must not be null. The new pair replaces the earlier one
    // whole, so a handler is never matched with another owner's watch.
    GameCard() = {std::move(handler), owner->GetWatch()};
}

bool AvatarDrawer::OpenGameCard(const std::string& profileID)
{
    // A copy, because opening the card may set another handler.
    const ClickHandler handler = GameCard();
    // The order of the tests matters: calling an empty std::function throws, and a handler whose
    // owner has gone may hold dangling captures.
    return handler.open && handler.owner.Alive() && handler.open(profileID);
}

void AvatarDrawer::OnBound()
{
    // The mode and both flags are copied once, so a later change of the settings does not reach a
    // bound drawer. ShowDefault reads its sprite from the settings on each call.
    const auto& config = VornScriptable::Get<ProfileConfigData>();
    displayOption = config.AvatarDisplay;
    useCache = config.UseCacheForAvatars;
    useOnline = config.EnableOnlineStatus;
    onlineImage.SetActive(false);
    // Until a player's own picture is known, or where it cannot be had.
    ShowDefault();
}

void AvatarDrawer::OnEnable()
{
    clickArea.OnClick().Add({WhileEnabled(), [this] { ClickAvatar(); }});
}

void AvatarDrawer::LoadProfileAvatar(const std::string& id, const std::optional<AvatarInfo>& info)
{
    // Runs before the mode is checked, so that earlier requests are cut off even when the default
    // is drawn.
    Begin(id);
    if (!info || displayOption == AvatarDisplayOptions::ONLY_DEFAULT) return ShowDefault();
    if (displayOption == AvatarDisplayOptions::LOAD_AVATAR_SPRITE)
        return ShowSprite(info->AvatarID);
    // A hidden drawer starts no download and keeps what Begin left on it.
    if (Self().ActiveInHierarchy()) Download(info->AvatarURL, id);
}

void AvatarDrawer::LoadProfileAvatar(const std::string& id)
{
    Begin(id);
    auto& profile = VornModule::Get<VornProfileModule>();
    switch (displayOption) {
        case AvatarDisplayOptions::LOAD_AVATAR_SPRITE:
            return profile.GetProfileAvatarID(
                id, Requests().Tie([this](const VornGetProfileAvatarIDResult& result) {
                    if (!result.IsSuccess) return ShowDefault();
                    ShowSprite(result.AvatarID);
                }));
        case AvatarDisplayOptions::LOAD_AVATAR_URL: {
            VornGetProfileRequest request;
            request.ProfileID = id;
            request.Constraints = VornProfileConstraints{.LoadAvatar = true};
            return profile.GetProfileDetail(
                request, Requests().Tie([this, id](const VornGetProfileResult& result) {
                    if (!result.IsSuccess || !result.Avatar) return ShowDefault();
                    // The drawer may have been hidden while the profile was read, so this is
                    // tested when the answer comes.
                    if (!Self().ActiveInHierarchy()) return;
                    Download(result.Avatar->AvatarURL, id);
                }));
        }
        case AvatarDisplayOptions::ONLY_DEFAULT:
            return ShowDefault();
    }
}

void AvatarDrawer::LoadAvatarFromUrl(const std::string& url, const std::string& id)
{
    // Tested before Begin, so in the other modes the picture and its pending requests stay
    // untouched.
    if (displayOption != AvatarDisplayOptions::LOAD_AVATAR_URL) return;
    Begin(id);
    Download(url, id);
}

void AvatarDrawer::Begin(const std::string& id)
{
    // What is still on its way for the player drawn before lands, at most, in the cache.
    Requests().Renew();
    const bool kept = displayOption == AvatarDisplayOptions::LOAD_AVATAR_URL && useCache;
    // The same player again: the picture stays unless a kept one can be drawn, so a repeated load
    // does not flash the default. If "a" is drawn and "b" comes with nothing kept, the default
    // replaces a's picture at once.
    if (id == shownFor) {
        if (kept) ShowCached(id);
        return;
    }
    shownFor = id;
    if (!kept || !ShowCached(id)) ShowDefault();
}

bool AvatarDrawer::ShowCached(const std::string& key) const
{
    // The key may be a profile id or an address, as Download saves under both. An empty result
    // means nothing is kept, and the picture is left alone.
    const std::string cached = CacheUtils::GetTexture(key);
    if (!cached.empty()) avatarImage.SetSprite(cached);
    return !cached.empty();
}

void AvatarDrawer::Download(const std::string& url, const std::string& id)
{
    if (url.empty()) return;
    if (useCache && CacheUtils::IsInCache(url)) {
        ShowCached(url);
        return;
    }
    // A picture that comes too late to be drawn is still kept on the device.
    const auto keep = [cache = useCache, url, id](const std::optional<std::string>& png) {
        // The captures are copies and leave out the drawer itself, so this can run after the
        // drawer has gone.
        if (!cache || !png) return;
        CacheUtils::Save(url, *png);
        // The second key lets Begin draw the picture from the profile id alone, before the address
        // is known.
        CacheUtils::Save(id, *png);
    };
    const auto draw = [this, keep](const std::optional<std::string>& png) {
        keep(png);
        if (!png) return ShowDefault();
        avatarImage.SetSprite(ui::SpriteFromBytes(*png));
    };
    services::DownloadImage(url, Requests().Tie(draw, keep));
}

void AvatarDrawer::DisplayDefaultAvatar()
{
    Requests().Renew();
    // Without this, a load for the player drawn before would count as a repeat and could leave
    // this picture up.
    shownFor.clear();
    ShowDefault();
}

void AvatarDrawer::DisplaySpriteAvatar(const std::string& avatarID)
{
    Requests().Renew();
    shownFor.clear();
    ShowSprite(avatarID);
}

void AvatarDrawer::ShowDefault() const
{
    avatarImage.SetSprite(VornScriptable::Get<ProfileConfigData>().DefaultAvatar);
}

void AvatarDrawer::ShowSprite(const std::string& avatarID) const
{
    const SpritePath sprite = VornScriptable::Get<AvatarIcons>().GetSprite(avatarID);
    // An avatar id without a sprite in the table falls back to the default.
    if (sprite.empty()) return ShowDefault();
    avatarImage.SetSprite(sprite);
}

void AvatarDrawer::DrawOnlineStatus(const std::optional<OnlineStatusData>& status)
{
    if (!useOnline || !onlineImage) return;
    onlineImage.SetActive(true);
    // An unknown status counts as offline: nullopt gives the red dot, just as IsOnline false does.
    onlineImage.SetColor(status && status->IsOnline ? kOnline : kOffline);
}

void AvatarDrawer::ClickAvatar()
{
    // OnDisable empties the id, so a reused drawer ignores taps until SetClickable is called
    // again.
    if (!profileID.empty()) PopupViewer().ShowUserInfo(profileID);
}

}  // namespace vorn
