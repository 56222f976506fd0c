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
/// opens that player's card, through the handler that the game sets.
///
/// Only the default picture and the sprites of the avatar table are drawn; a picture by URL shows
/// the default one.
class AvatarDrawer : public engine::Component {
public:
    /// What a tap on any avatar does with the player's profile id.
    static void SetClickHandler(std::function<void(const std::string&)> handler);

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
