/*
 * Draws a clan's avatar in the mode of the clan icon table, as one icon or as three tinted layers.
 * OnBound reads the mode once and shows the images that it uses, so it has to run before Load,
 * which picks the drawing path by the same mode. Load also keeps the clan's ID for a tap.
 */
#include "vorn/ui/clan/clan_avatar_drawer.h"

#include "vorn/ui/popups/popup_viewer.h"

namespace vorn {

REGISTER_COMPONENT(ClanAvatarDrawer);

void ClanAvatarDrawer::OnBound()
{
    Icons = &VornScriptable::Get<ClanIcons>();
    DisplayMode = Icons->DisplayMode;
    const bool simple = DisplayMode == ClanAvatarViewMode::SIMPLE;
    avatarImage.SetActive(simple);
    for (const ui::Image& part : {backgroundImage, foregroundImage, emblemImage})
        part.SetActive(!simple);
}

void ClanAvatarDrawer::OnEnable()
{
    if (clickArea) clickArea.OnClick().Add({WhileEnabled(), [this] { ClickAvatar(); }});
}

void ClanAvatarDrawer::Load(const std::string& clanID, const std::optional<ClanAvatarInfo>& avatar)
{
    ClanID = clanID;
    ClanAvatar = avatar;
    if (DisplayMode == ClanAvatarViewMode::SIMPLE) return DisplaySimpleIcon(avatar);
    DisplayComplexIcon(avatar);
}

void ClanAvatarDrawer::DisplaySimpleIcon(const std::optional<ClanAvatarInfo>& avatar)
{
    // A clan with no avatar and one whose icon ID is empty both get the default picture.
    if (!avatar || avatar->SimpleIconID.empty()) return DisplayDefaultAvatar();
    avatarImage.SetSprite(Icons->GetSimpeIcon(avatar->SimpleIconID));
}

void ClanAvatarDrawer::DisplayComplexIcon(const std::optional<ClanAvatarInfo>& avatar)
{
    // A missing avatar or layer is drawn as an empty record instead of being skipped, so an image
    // never keeps the picture of the clan drawn before.
    const ClanAvatarInfo shown = avatar.value_or(ClanAvatarInfo{});
    const auto draw = [this](const ui::Image& image, const std::optional<ColorAvatar>& part,
                             SpritePath (ClanIcons::*lookup)(std::string_view) const) {
        // `lookup` is the table's method for this layer, which lets one lambda serve all three.
        const ColorAvatar drawn = part.value_or(ColorAvatar{});
        image.SetSprite((Icons->*lookup)(drawn.AvatarID));
        image.SetColor(Icons->GetColorByIndex(drawn.ColorID));
    };
    draw(backgroundImage, shown.ComplexBackground, &ClanIcons::GetBackgroundIcon);
    draw(foregroundImage, shown.ComplexForeground, &ClanIcons::GetForegroundIcon);
    draw(emblemImage, shown.ComplexEmblem, &ClanIcons::GetEmblemIcon);
}

void ClanAvatarDrawer::DisplayDefaultAvatar()
{
    avatarImage.SetSprite(Icons->DefaultAvatar);
}

void ClanAvatarDrawer::ClickAvatar()
{
    if (!ClanID.empty()) PopupViewer().ShowClanInfo(ClanID);
}

}  // namespace vorn
