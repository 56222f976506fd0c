/*
 * Edits a clan avatar, either as a single icon or as three layers with a picture and a colour
 * each. ClanAvatarSelector shows the editor for the table's mode and passes Load and GetAvatarInfo
 * on to it. In the complex editor the tab listener holds the active layer, and the arrows and
 * colour buttons act on that layer alone. Choices are kept as positions in the icon and colour
 * lists and become IDs again in GetAvatarInfo.
 */
#include "vorn/ui/clan/clan_avatar_selector.h"

#include <algorithm>

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "vorn/core/config/window_templates.h"

namespace vorn {

REGISTER_COMPONENT(SimpleAvatarSelector);
REGISTER_COMPONENT(ComplexAvatarTab);
REGISTER_COMPONENT(ComplexAvatarTabListener);
REGISTER_COMPONENT(ComplexAvatarSelector);
REGISTER_COMPONENT(ClanAvatarSelector);

namespace {

constexpr AvatarComplexPart kParts[] = {AvatarComplexPart::BACKGROUND,
                                        AvatarComplexPart::FOREGROUND, AvatarComplexPart::EMBLEM};

/// The position of the icon with this id; the first for an empty or unknown id.
int PositionOf(const std::vector<IconData>& icons, const std::string& id)
{
    if (id.empty()) return 0;
    const auto found = std::ranges::find(icons, id, &IconData::ID);
    return found == icons.end() ? 0 : static_cast<int>(found - icons.begin());
}

/// Moves `index` one step within a list of `count`, without wrapping; whether it moved.
bool Step(int& index, int count, int step)
{
    const int next = index + step;
    if (count == 0 || next < 0 || next >= count) return false;
    index = next;
    return true;
}

// Returns a reference, so callers can write a layer back as well as read it. The emblem leaves the
// switch by `break` and is returned at the end, which gives every path a return value.
std::optional<ColorAvatar>& PartOf(ClanAvatarInfo& avatar, AvatarComplexPart part)
{
    switch (part) {
        case AvatarComplexPart::BACKGROUND:
            return avatar.ComplexBackground;
        case AvatarComplexPart::FOREGROUND:
            return avatar.ComplexForeground;
        case AvatarComplexPart::EMBLEM:
            break;
    }
    return avatar.ComplexEmblem;
}

}  // namespace

void SimpleAvatarSelector::Load(std::vector<IconData> icons, ClanAvatarInfo avatarInfo)
{
    AvatarInfo = std::move(avatarInfo);
    Icons = std::move(icons);
    // Needs the icons and the record stored first, as it looks up the one in the other.
    SelectIndex = PositionOf(Icons, AvatarInfo.SimpleIconID);
    Draw();
}

void SimpleAvatarSelector::Draw() const
{
    if (!Icons.empty()) avatarHolder.SetSprite(Icons[SelectIndex].Sprite);
}

void SimpleAvatarSelector::SelectLeftHandler()
{
    if (Step(SelectIndex, static_cast<int>(Icons.size()), -1)) Draw();
}

void SimpleAvatarSelector::SelectRightHandler()
{
    if (Step(SelectIndex, static_cast<int>(Icons.size()), 1)) Draw();
}

ClanAvatarInfo SimpleAvatarSelector::GetAvatarInfo()
{
    // Replaces just the simple icon's ID; the record's other fields go back as Load received them.
    // Without icons the ID is empty.
    AvatarInfo.SimpleIconID = Icons.empty() ? std::string() : Icons[SelectIndex].ID;
    return AvatarInfo;
}

void ComplexAvatarTabListener::OnCreate()
{
    for (const auto& tab : allTabs)
        tab->Self().As<ui::Toggle>().OnValueChanged().Add(
            {this, &ComplexAvatarTabListener::OnTabChanged});
}

void ComplexAvatarTabListener::OnTabChanged(bool on)
{
    // The handler hears every tab but is not told which one changed. It ignores the tab that went
    // off and then searches for the one that is on.
    if (!on) return;
    const auto active = std::ranges::find_if(
        allTabs, [](const auto& tab) { return tab->Self().template As<ui::Toggle>().IsOn(); });
    if (active == allTabs.end()) return;
    // Stored before the event is raised, so listeners that read ActiveTab find the new layer.
    ActiveTab = (*active)->GetTabType();
    OnTabSelected(ActiveTab);
}

void ComplexAvatarSelector::OnCreate()
{
    Icons = &VornScriptable::Get<ClanIcons>();
    const engine::Template button =
        engine::Template::Load(VornScriptable::Get<ClanTemplates>().ColorButton);
    // A button's place in the table is the colour number that it selects, so `i` is captured by
    // value and the order of ColorsToSet carries meaning: a reordered table changes what stored
    // numbers look like.
    for (int i = 0; i < std::ssize(Icons->ColorsToSet); ++i) {
        const engine::Object copy = button.Instantiate(colorButtonsRoot);
        copy.As<ui::Image>().SetColor(Icons->ColorsToSet[i]);
        copy.As<ui::Button>().OnClick().Add({this, [this, i] { SelectColor(i); }});
    }
    tabListener->OnTabSelected.Add({this, &ComplexAvatarSelector::OnPartSelected});
}

void ComplexAvatarSelector::Load(std::vector<IconData> backgrounds,
                                 std::vector<IconData> foregrounds, std::vector<IconData> emblems,
                                 std::optional<ClanAvatarInfo> avatarInfo)
{
    AvatarInfo = std::move(avatarInfo).value_or(ClanAvatarInfo{});
    IconsPreset = {{AvatarComplexPart::BACKGROUND, std::move(backgrounds)},
                   {AvatarComplexPart::FOREGROUND, std::move(foregrounds)},
                   {AvatarComplexPart::EMBLEM, std::move(emblems)}};
    // Turns each stored layer into positions. With foregrounds f1, f2 and f3, a layer with icon f3
    // and colour 4 gives an icon index of 2 and a colour index of 4. A missing layer is filled in
    // with a default one.
    for (const AvatarComplexPart part : kParts) {
        const ColorAvatar layer = PartOf(AvatarInfo, part).value_or(ColorAvatar{});
        IconsIndex[part] = PositionOf(IconsPreset[part], layer.AvatarID);
        ColorsIndex[part] = layer.ColorID;
        PartOf(AvatarInfo, part) = layer;
    }
    OnPartSelected(tabListener->ActiveTab);
    for (const AvatarComplexPart part : kParts)
        ColorPart(part);
}

ui::Image ComplexAvatarSelector::Holder(AvatarComplexPart part) const
{
    switch (part) {
        case AvatarComplexPart::BACKGROUND:
            return backgroundHolder;
        case AvatarComplexPart::FOREGROUND:
            return foregroundHolder;
        case AvatarComplexPart::EMBLEM:
            break;
    }
    return emblemHolder;
}

void ComplexAvatarSelector::DrawPart(AvatarComplexPart part)
{
    // The list must not be empty here: OnPartSelected tests for that, and the arrow handlers draw
    // only after Step has moved.
    Holder(part).SetSprite(IconsPreset[part][IconsIndex[part]].Sprite);
    ColorPart(part);
}

void ComplexAvatarSelector::ColorPart(AvatarComplexPart part)
{
    const auto& colors = Icons->ColorsToSet;
    // Keeps a stored number inside the table: with 5 colours, 9 draws colour 4 and -1 draws colour
    // 0. The inner max keeps the upper bound from falling to -1 when the table is empty, which is
    // then drawn as white. ColorsIndex itself is not changed.
    const int index =
        std::clamp(ColorsIndex[part], 0, std::max(0, static_cast<int>(colors.size()) - 1));
    Holder(part).SetColor(colors.empty() ? base::kWhite : base::Color(colors[index]));
}

void ComplexAvatarSelector::OnPartSelected(AvatarComplexPart part)
{
    if (!IconsPreset[part].empty()) DrawPart(part);
}

void ComplexAvatarSelector::SelectColor(int index)
{
    // Recorded even when the layer has no icons, as a colour does not depend on the picture.
    ColorsIndex[tabListener->ActiveTab] = index;
    ColorPart(tabListener->ActiveTab);
}

void ComplexAvatarSelector::SelectLeftHandler()
{
    const AvatarComplexPart part = tabListener->ActiveTab;
    if (Step(IconsIndex[part], static_cast<int>(IconsPreset[part].size()), -1)) DrawPart(part);
}

void ComplexAvatarSelector::SelectRightHandler()
{
    const AvatarComplexPart part = tabListener->ActiveTab;
    if (Step(IconsIndex[part], static_cast<int>(IconsPreset[part].size()), 1)) DrawPart(part);
}

ClanAvatarInfo ComplexAvatarSelector::GetAvatarInfo()
{
    // Rebuilds all three layers, not just the active one. A layer whose icon was missing or
    // unknown stood at position 0, so it comes back with the first icon of its list.
    for (const AvatarComplexPart part : kParts) {
        const auto& icons = IconsPreset[part];
        PartOf(AvatarInfo, part) = ColorAvatar{
            icons.empty() ? std::string() : icons[IconsIndex[part]].ID, ColorsIndex[part]};
    }
    return AvatarInfo;
}

void ClanAvatarSelector::Load(const std::optional<ClanAvatarInfo>& avatarInfo)
{
    const ClanIcons& icons = VornScriptable::Get<ClanIcons>();
    const bool simple = icons.DisplayMode == ClanAvatarViewMode::SIMPLE;
    // The complex editor's Load reads the table pointer that its OnCreate sets, so OnCreate must
    // have run by then; the chosen editor is switched on before it is loaded.
    simpleSelector->Self().SetActive(simple);
    complexSelector->Self().SetActive(!simple);
    if (simple)
        return simpleSelector->Load(icons.AllSprites, avatarInfo.value_or(ClanAvatarInfo{}));
    complexSelector->Load(icons.Backgrounds, icons.Foregrounds, icons.Emblems, avatarInfo);
}

ClanAvatarInfo ClanAvatarSelector::GetAvatarInfo()
{
    // Must test the same mode as Load, since only the editor that was loaded holds the record.
    if (VornScriptable::Get<ClanIcons>().DisplayMode == ClanAvatarViewMode::SIMPLE) {
        return simpleSelector->GetAvatarInfo();
    }
    return complexSelector->GetAvatarInfo();
}

}  // namespace vorn
