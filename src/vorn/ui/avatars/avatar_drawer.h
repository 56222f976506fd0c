#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "vorn/core/config/settings.h"
#include "vorn/core/records/profile/profile_parts.h"

namespace vorn {

/// A player's picture, by the profile settings' display mode, with an online dot. A tap on it
/// opens that player's card: the game's own where the game has set its handler, else the
/// package's.
///
/// In the URL mode the picture is downloaded, and kept on the device by address and by profile
/// id when the settings ask for it.
///
/// A drawer shows only the picture of the player it was given last, as a pooled row must: drawn
/// for another player, it shows that player's kept picture, or the default, at once; a read or a
/// download still under way for the player before, or when the drawer is switched off, is kept
/// on the device at most and never drawn.
class AvatarDrawer : public engine::Component {
public:
    /// What a tap on any avatar does with the player's profile id; it gives whether it could show
    /// the game's card. The handler is dropped with its owner.
    static void SetClickHandler(const base::Owner* owner,
                                std::function<bool(const std::string&)> handler);
    /// Shows the game's card of the player; false when the game has set none.
    static bool OpenGameCard(const std::string& profileID);

    /// From the avatar at hand: a chat sender's, a friend row's, a loaded profile's.
    void LoadProfileAvatar(const std::string& profileID, const std::optional<AvatarInfo>& info);
    /// After asking the profile module for the player's avatar.
    void LoadProfileAvatar(const std::string& profileID);
    /// Downloads the picture at `url` in the URL mode; does nothing in the others.
    void LoadAvatarFromUrl(const std::string& url, const std::string& profileID);
    void DisplayDefaultAvatar();
    void DisplaySpriteAvatar(const std::string& avatarID);
    void SetClickable(std::string id) { profileID = std::move(id); }
    void DrawOnlineStatus(const std::optional<OnlineStatusData>& status);
    void ClickAvatar();

private:
    void OnBound() override;
    void OnEnable() override;
    void OnDisable() override { profileID.clear(); }
    /// A new picture to draw, for this player: the earlier requests' answers come too late.
    void Begin(const std::string& profileID);
    bool ShowCached(const std::string& key) const;
    void Download(const std::string& url, const std::string& profileID);
    void ShowDefault() const;
    void ShowSprite(const std::string& avatarID) const;

    ui::Image avatarImage;
    ui::Image onlineImage;
    ui::Button clickArea;
    AvatarDisplayOptions displayOption = AvatarDisplayOptions::ONLY_DEFAULT;
    bool useCache = false;
    bool useOnline = false;
    std::string profileID;  ///< The player that a tap opens; none when empty.
    std::string shownFor;   ///< The player whose picture is drawn or on its way; none when empty.

    SCENE_FIELDS(avatarImage)
    OPTIONAL_SCENE_FIELDS(onlineImage, clickArea)
};

}  // namespace vorn
