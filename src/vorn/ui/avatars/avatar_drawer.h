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
/// Only the default picture and the sprites of the avatar table are drawn; a picture by URL shows
/// the default one.
class AvatarDrawer : public engine::Component {
public:
    /// What a tap on any avatar does with the player's profile id; it gives whether it could show
    /// the game's card.
    static void SetClickHandler(std::function<bool(const std::string&)> handler);
    /// Shows the game's card of the player; false when the game has set none.
    static bool OpenGameCard(const std::string& profileID);

    void LoadProfileAvatar(const std::string& profileID, const std::optional<AvatarInfo>& info);
    void DisplayDefaultAvatar();
    void DisplaySpriteAvatar(const std::string& avatarID);
    void SetClickable(std::string id) { profileID = std::move(id); }
    void DrawOnlineStatus(const std::optional<OnlineStatusData>& status);
    void ClickAvatar();

private:
    void OnBound() override;
    void OnEnable() override;
    void OnDisable() override { profileID.clear(); }

    ui::Image avatarImage;
    ui::Image onlineImage;
    ui::Button clickArea;
    AvatarDisplayOptions displayOption = AvatarDisplayOptions::ONLY_DEFAULT;
    bool useOnline = false;
    std::string profileID;  ///< The player that a tap opens; none when empty.

    SCENE_FIELDS(avatarImage)
    OPTIONAL_SCENE_FIELDS(onlineImage, clickArea)
};

}  // namespace vorn
