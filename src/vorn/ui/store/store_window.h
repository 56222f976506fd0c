#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/date_time.h"
#include "base/enum_names.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "vorn/core/records/store/results.h"
#include "vorn/ui/scroll/preload_scroller.h"
#include "vorn/ui/widgets/purchase_button.h"

namespace vorn {

class IStore;
struct StoreTemplates;

/// How the store window reads its stores: all with their items in one request, or the titles
/// first and each store when its tab is chosen.
NAMED_ENUM(StoreLoad, LOAD_ALL_AT_ONCE, LOAD_PER_TITLE);

/// A price of a store item, with the discount that the store shows beside it.
class StorePurchaseButton : public PurchaseButton {
public:
    void Display(const std::string& code, int value, PressAction onPress) override;
    using PurchaseButton::Display;
    void DrawDicount(int discount);
    void SetPurchaseActivity(bool active) const { SetActivity(active); }
    /// "MiddleCenter" or "MiddleRight".
    void SetContentAligment(const std::string& anchor) const;

private:
    engine::Object discountObject;
    ui::Text discountLabel;

    SCENE_FIELDS(discountObject, discountLabel)
};

/// Lays out one price button for each price of `item`, in the order of its price map, reusing
/// the buttons of `pool` and adding to it under `priceRoot`; a press goes to `onPress`.
void SpawnPrices(const VornStoreItem& item, const engine::Object& priceRoot,
                 std::vector<engine::Ref<StorePurchaseButton>>& pool,
                 PurchaseButton::PressAction onPress);

/// Tells a store's items apart across stores (StoreUtils::GetStoreItemID).
std::string StoreItemKey(const VornStoreItem& item);

class StoreContentScroller;
class StoreTitleScroller;

/// The tab of one store; it is on while its store is the chosen one, whichever row draws it.
class StoreTitle : public IScrollableItem<VornStoreTitle> {
public:
    void Display(const VornStoreTitle& store) override;
    void SetChangeAction(base::Callback<const VornStoreTitle&> action)
    {
        changeAction = std::move(action);
    }
    void SetGroup(const ui::ToggleGroup& group) const { toggle.SetGroup(group); }
    /// Selects the tab, and runs its selection also when it was selected already.
    void Activate() const;
    void UpdateLabelColor() const;
    void Resize() const;
    const VornStoreTitle& Store() const { return store; }

private:
    void OnBound() override;

    base::Color activeColor;
    base::Color disableColor;
    ui::Text title;
    ui::Toggle toggle;
    base::Callback<const VornStoreTitle&> changeAction;
    VornStoreTitle store;
    engine::Ref<StoreTitleScroller> list;  ///< None for a tab outside a list of stores.

    SCENE_FIELDS(activeColor, disableColor, title)
};

/// One item of a store: its picture, name and prices, and how many the player may still buy. What
/// a purchase changes goes into the list's record, which redraws the row that shows it then.
class StoreItem : public IScrollableItem<VornStoreItem> {
public:
    void Display(const VornStoreItem& item) override;
    void PurchaseRequest(const std::string& code, int value);
    void OnPurchaseItem(const VornPurchaseStoreItemResult& result);
    void CheckButtonsActivity(const std::optional<StoreLimitationInfo>& limitInfo) const;
    void DisplayNotification(const std::optional<StoreLimitationInfo>& limitInfo);
    void ResetButtonsActivity() const;
    void DisplayLimitationTimer() const;

    const VornStoreItem& Item() const { return item; }

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    bool Purchasing() const;

    ui::Text displayName;
    ui::Text description;
    ui::Text notification;
    ui::Image icon;
    engine::Object priceRoot;
    std::vector<engine::Ref<StorePurchaseButton>> currencyPool;
    VornStoreItem item;
    IStore* store = nullptr;
    engine::Ref<StoreContentScroller> list;  ///< None for a row outside a store's list.
    std::optional<base::DateTime> limitResetDate;

    SCENE_FIELDS(displayName, description, notification, icon, priceRoot)
};

class StoreTitleScroller : public PreloadScroller<VornStoreTitle, &VornStoreTitle::ID> {
public:
    /// The store whose tab is on.
    const std::string& Chosen() const { return chosen; }
    void Choose(std::string id) { chosen = std::move(id); }

private:
    float DeltaToPreload() const override { return 0.75f; }

    std::string chosen;
};

/// The items of the chosen store, by StoreItemKey.
class StoreContentScroller : public PreloadScroller<VornStoreItem, &StoreItemKey> {
public:
    /// While an item's purchase is on its way its prices take no press, wherever it is drawn.
    bool IsPurchasing(const std::string& key) const { return purchasing.contains(key); }
    void SetPurchasing(const std::string& key, bool on);

private:
    float DeltaToPreload() const override { return 0.75f; }

    std::set<std::string> purchasing;
};

/// The package's store: a tab for each store and the chosen store's items under them. It reads
/// the stores afresh each time it is shown.
class StoreWindow : public engine::Component {
public:
    void CloseStore() { Self().SetActive(false); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void DrawTitles(const std::vector<VornStoreTitle>& titles,
                    const std::vector<VornStore>& stores);
    void OnSelectTitle(const VornStoreTitle& title);
    void DrawItems(const std::vector<VornStoreItem>& items);
    /// Keeps the limit that a purchase left in the item's record, reading the item again when
    /// the purchase's report lacks it.
    void OnItemPurchased(const VornPurchaseStoreItemResult& result);
    /// The item's record in the list, or else in the stores read at once.
    const VornStoreItem* FindItem(const std::string& key) const;
    /// Changes the item's record in the list and in the stores read at once.
    void UpdateItem(const std::string& key, const std::function<void(VornStoreItem&)>& change);

    engine::Ref<StoreTitleScroller> titleScroller;
    ui::ToggleGroup titleGroup;
    engine::Ref<StoreContentScroller> contentScroller;
    StoreLoad loadType = StoreLoad::LOAD_ALL_AT_ONCE;
    IStore* store = nullptr;
    const StoreTemplates* templates = nullptr;
    /// With LOAD_ALL_AT_ONCE, the stores of the last read, by position.
    std::vector<VornStore> loadedStores;

    SCENE_FIELDS(titleScroller, titleGroup, contentScroller, loadType)
    SCENE_OPERATIONS(CloseStore)
};

}  // namespace vorn
