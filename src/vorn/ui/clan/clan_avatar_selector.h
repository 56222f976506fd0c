#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "vorn/core/config/icon_tables.h"
#include "vorn/core/records/clan/clan_entity.h"

namespace vorn {

/// The layers of a complex clan avatar.
NAMED_ENUM(AvatarComplexPart, BACKGROUND, FOREGROUND, EMBLEM);

/// Picks one icon of a list with a left and a right button; the ends do not wrap.
class SimpleAvatarSelector : public engine::Component {
public:
    void Load(std::vector<IconData> icons, ClanAvatarInfo avatarInfo);
    /// The record given to Load, with the chosen icon.
    ClanAvatarInfo GetAvatarInfo();
    void SelectLeftHandler();
    void SelectRightHandler();

private:
    void Draw() const;

    ui::Image avatarHolder;
    std::vector<IconData> Icons;
    int SelectIndex = 0;
    ClanAvatarInfo AvatarInfo;

    SCENE_FIELDS(avatarHolder)
    SCENE_OPERATIONS(SelectLeftHandler, SelectRightHandler)
};

/// A tab of the complex editor: the layer that it edits.
class ComplexAvatarTab : public engine::Component {
public:
    AvatarComplexPart GetTabType() const { return tabType; }

private:
    AvatarComplexPart tabType = AvatarComplexPart::BACKGROUND;

    SCENE_FIELDS(tabType)
};

/// Tells which layer's tab is on.
class ComplexAvatarTabListener : public engine::Component {
public:
    base::Event<AvatarComplexPart> OnTabSelected;
    AvatarComplexPart ActiveTab = AvatarComplexPart::BACKGROUND;

private:
    void OnCreate() override;
    void OnTabChanged(bool on);

    std::vector<engine::Ref<ComplexAvatarTab>> allTabs;

    SCENE_FIELDS(allTabs)
};

/// Picks a picture and a colour for each of the three layers, one layer at a time.
class ComplexAvatarSelector : public engine::Component {
public:
    void Load(std::vector<IconData> backgrounds, std::vector<IconData> foregrounds,
              std::vector<IconData> emblems, std::optional<ClanAvatarInfo> avatarInfo);
    ClanAvatarInfo GetAvatarInfo();
    void SelectLeftHandler();
    void SelectRightHandler();

private:
    void OnCreate() override;
    void DrawPart(AvatarComplexPart part);
    void ColorPart(AvatarComplexPart part);
    void OnPartSelected(AvatarComplexPart part);
    void SelectColor(int index);
    ui::Image Holder(AvatarComplexPart part) const;

    ui::Image backgroundHolder;
    ui::Image foregroundHolder;
    ui::Image emblemHolder;
    engine::Ref<ComplexAvatarTabListener> tabListener;
    engine::Object colorButtonsRoot;
    const ClanIcons* Icons = nullptr;
    ClanAvatarInfo AvatarInfo;
    std::map<AvatarComplexPart, std::vector<IconData>> IconsPreset;
    std::map<AvatarComplexPart, int> IconsIndex;
    std::map<AvatarComplexPart, int> ColorsIndex;

    SCENE_FIELDS(backgroundHolder, foregroundHolder, emblemHolder, tabListener, colorButtonsRoot)
    SCENE_OPERATIONS(SelectLeftHandler, SelectRightHandler)
};

/// The clan avatar editor, in the mode of the clan icon table.
class ClanAvatarSelector : public engine::Component {
public:
    void Load(const std::optional<ClanAvatarInfo>& avatarInfo);
    ClanAvatarInfo GetAvatarInfo();

private:
    engine::Ref<SimpleAvatarSelector> simpleSelector;
    engine::Ref<ComplexAvatarSelector> complexSelector;

    SCENE_FIELDS(simpleSelector, complexSelector)
};

}  // namespace vorn
