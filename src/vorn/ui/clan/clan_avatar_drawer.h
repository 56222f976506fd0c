#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "vorn/core/config/icon_tables.h"
#include "vorn/core/records/clan/clan_entity.h"

namespace vorn {

/// A clan's avatar, as the clan icon table draws them all: one icon, or a tinted background,
/// foreground and emblem stacked. Where the template makes it tappable, a tap opens the clan's
/// card.
class ClanAvatarDrawer : public engine::Component {
public:
    void Load(const std::string& clanID, const std::optional<ClanAvatarInfo>& avatar);
    void DisplaySimpleIcon(const std::optional<ClanAvatarInfo>& avatar);
    void DisplayComplexIcon(const std::optional<ClanAvatarInfo>& avatar);
    void DisplayDefaultAvatar();
    void ClickAvatar();

private:
    void OnBound() override;
    void OnEnable() override;

    ui::Image avatarImage;
    ui::Image backgroundImage;
    ui::Image foregroundImage;
    ui::Image emblemImage;
    ui::Button clickArea;
    std::optional<ClanAvatarInfo> ClanAvatar;
    std::string ClanID;
    const ClanIcons* Icons = nullptr;
    ClanAvatarViewMode DisplayMode = ClanAvatarViewMode::SIMPLE;

    SCENE_FIELDS(avatarImage, backgroundImage, foregroundImage, emblemImage)
    OPTIONAL_SCENE_FIELDS(clickArea)
};

}  // namespace vorn
