#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/load_area.h"
#include "engine/ui/text.h"
#include "vorn/core/records/crafting/craft_state.h"
#include "vorn/core/records/crafting/results.h"
#include "vorn/ui/scroll/preload_scroller.h"

namespace vorn {

class ICrafting;
class IVornItems;
struct VornInventoryItem;

/// One thing that a recipe or an upgrade needs: its picture, how many it takes and how many the
/// player has, in green with a tick when that is enough and in red with a cross when not.
class DependencySlot : public IScrollableItem<ItemDependencyState> {
public:
    void Display(const ItemDependencyState& state) override;

private:
    ui::Text needTitle;
    ui::Text presentTitle;
    ui::Image icon;
    engine::Object checkMark;
    engine::Object close;

    SCENE_FIELDS(needTitle, presentTitle, icon, checkMark, close)
};

class ItemDependencyScroller : public PreloadScroller<ItemDependencyState> {
    float DeltaToPreload() const override { return 0.75f; }
};

/// The list of what a recipe or an upgrade needs: the items first, then the currencies.
class ItemDependencyDrawer : public engine::Component {
public:
    void Draw(const CraftStateContainer& dependencyState) const;

private:
    engine::Ref<ItemDependencyScroller> scroller;

    SCENE_FIELDS(scroller)
};

/// What a recipe makes, and what it needs against what the player has. The panel is the place
/// of its content: it waits for what a recipe takes, or says that it could not be read.
class RecipeDependencyDrawer : public engine::Component {
public:
    /// Raised once for each read that succeeded, after the panel is drawn.
    base::Event<const CraftStateContainer&> OnGetDependency;

    /// `fromCache` counts from the caches at once instead of asking the server. The panel waits
    /// for the answer either way.
    void Load(const std::string& recipeItemID, bool fromCache);
    void DrawRecipe(const std::string& itemID, const CraftStateContainer& state) const;
    void CalculateSize() const;

private:
    void OnCreate() override;
    void OnGetDependencyState(const VornGetRecipeDependencyStateResult& result);
    ui::LoadArea Area() const { return Self().As<ui::LoadArea>(); }

    engine::Object targetContainer;
    engine::Object dependencyContainer;
    ui::Image targetIcon;
    ui::Text targetTitle;
    ui::Text targetDescription;
    engine::Ref<ItemDependencyDrawer> dependencyDrawer;
    bool resize = false;
    ICrafting* crafting = nullptr;
    const IVornItems* items = nullptr;

    SCENE_FIELDS(targetContainer, dependencyContainer, targetIcon, targetTitle, targetDescription,
                 dependencyDrawer, resize)
};

/// What the next upgrade of an owned item brings, and what it needs against what the player has.
class ItemUpgradeDrawer : public engine::Component {
public:
    /// Raised once for each read that succeeded, after the panel is drawn.
    base::Event<const CraftStateContainer&> OnGetDependency;

    void Load(const VornInventoryItem& item, bool fromCache);
    void DrawDependency(const std::optional<CraftStateContainer>& state) const;
    void CalculateSize() const;

private:
    void OnCreate() override;
    void OnGetDependencyState(const VornGetNextUpgradeStateResult& result);

    engine::Object dependencyContainer;
    base::Color customDataTitleColor;
    base::Color customDataValueColor;
    ui::Text upgradeTitle;
    ui::Text upgradeData;
    engine::Ref<ItemDependencyDrawer> dependencyDrawer;
    bool resize = false;
    float resizeBottomOfset = 0;
    std::vector<engine::Object> transformsToCalculateHeight;
    ICrafting* crafting = nullptr;
    const IVornItems* items = nullptr;

    SCENE_FIELDS(dependencyContainer, customDataTitleColor, customDataValueColor, upgradeTitle,
                 upgradeData, dependencyDrawer, resize, resizeBottomOfset,
                 transformsToCalculateHeight)
};

}  // namespace vorn
