/*
 * Draws the store: a tab for each store, rows for the chosen store's items, and price buttons
 * within the rows. Enabling the window clears the old view and reads the stores. DrawTitles then
 * activates the first tab, whose change action leads through OnSelectTitle to DrawItems. Rows can
 * be redrawn for other items, so purchases under way are kept by item key in the content scroller,
 * not in the row. A finished purchase comes back through the store module's event, and UpdateItem
 * writes the new limit into the records from which rows are drawn.
 */
#include "vorn/ui/store/store_window.h"

#include "engine/scene/template.h"
#include "vorn/core/config/avatar_utils.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/core/records/store/store_config.h"
#include "vorn/core/text/feature_texts.h"
#include "vorn/core/text/text_utils.h"
#include "vorn/economy/store/store_module.h"
#include "vorn/ui/popups/popup_viewer.h"

namespace vorn {

REGISTER_COMPONENT(StorePurchaseButton);
REGISTER_COMPONENT(StoreTitle);
REGISTER_COMPONENT(StoreItem);
REGISTER_COMPONENT(StoreTitleScroller);
REGISTER_COMPONENT(StoreContentScroller);
REGISTER_COMPONENT(StoreWindow);

void StorePurchaseButton::Display(const std::string& code, int value, PressAction onPress)
{
    PurchaseButton::Display(code, value, std::move(onPress));
    // A pooled button may carry the discount of an earlier price. DrawDicount must therefore be
    // called after Display, which would otherwise wipe it.
    discountObject.SetActive(false);
    discountLabel.SetLiteral("");
    SetContentAligment("MiddleCenter");
}

void StorePurchaseButton::DrawDicount(int discount)
{
    discountObject.SetActive(true);
    discountLabel.SetLiteral(TextUtils::GetDiscountText(discount));
    SetContentAligment("MiddleRight");
}

void StorePurchaseButton::SetContentAligment(const std::string& anchor) const
{
    Self().Set("contentAlignment", anchor);
}

void SpawnPrices(const VornStoreItem& item, const engine::Object& priceRoot,
                 std::vector<engine::Ref<StorePurchaseButton>>& pool,
                 PurchaseButton::PressAction onPress)
{
    // Leftover buttons must not show old prices: with 3 pooled buttons and 2 prices, the third
    // stays hidden.
    for (const auto& button : pool)
        button->Self().SetActive(false);
    std::size_t index = 0;
    for (const auto& [code, price] : item.Prices) {
        // The pool grows by one button when the prices outrun it. With 1 pooled button and 3
        // prices, index 0 is reused, and indexes 1 and 2 are created as they are reached.
        if (index == pool.size()) {
            pool.push_back(
                engine::Template::Load(VornScriptable::Get<StoreTemplates>().PurchaseButton)
                    .Instantiate<StorePurchaseButton>(priceRoot));
        }
        // Taken after the push_back, which may move the pool's elements and leave an earlier
        // reference dangling.
        const auto& button = pool[index++];
        button->Self().SetActive(true);
        // The action is copied rather than moved, as the following prices need it too.
        button->Display(code, static_cast<int>(price), onPress);
        if (item.HasDiscount(code)) button->DrawDicount(item.GetDiscount(code));
    }
}

std::string StoreItemKey(const VornStoreItem& item)
{
    return StoreUtils::GetStoreItemID(item.StoreID, item.ItemID);
}

void StoreContentScroller::SetPurchasing(const std::string& key, bool on)
{
    if (on) {
        purchasing.insert(key);
    } else {
        purchasing.erase(key);
    }
    // The change does nothing to the record; the call is made for the redraw, in which the row
    // asks IsPurchasing again and switches its prices. The set must be changed before it.
    Update(key, [](VornStoreItem&) {});
}

void StoreTitle::OnBound()
{
    toggle = Self().As<ui::Toggle>();
    toggle.OnValueChanged().Add({this, [this](bool on) {
                                     // Switching off just recolours the tab. The action gets the
                                     // store held at that moment, so a tab redrawn for another
                                     // store reports the new one.
                                     if (on && changeAction) changeAction(store);
                                     UpdateLabelColor();
                                 }});
}

void StoreTitle::Display(const VornStoreTitle& shown)
{
    store = shown;
    if (!list) list = Self().GetComponentInParent<StoreTitleScroller>();
    // Drawing must not count as choosing: a notification here would run the change action and load
    // the store again. A tab without a list is drawn as off.
    toggle.SetOnWithoutNotify(list && list->Chosen() == store.ID);
    title.SetLiteral(store.DisplayName);
    // Measures the label, so the name must be set before this.
    Resize();
    // The toggle was set without notifying, so the handler that normally recolours the label has
    // not run.
    UpdateLabelColor();
}

void StoreTitle::Activate() const
{
    // Switching on a toggle that is already on changes nothing and would not run the selection, so
    // it is switched off first.
    if (toggle.IsOn()) toggle.SetOn(false);
    toggle.SetOn(true);
}

void StoreTitle::UpdateLabelColor() const
{
    title.SetColor(toggle.IsOn() ? activeColor : disableColor);
}

// A name 80 wide with a padding of 12 gives a tab 80 + 2 * 12 = 104 wide. Call it again after
// changing the name.
void StoreTitle::Resize() const
{
    // The tab's padding stays either side of the name.
    Self().Set("width", title.PreferredWidth() + 2 * Self().Get<float>("padding"));
}

void StoreItem::OnCreate()
{
    store = &VornModule::Get<VornStoreModule>();
    list = Self().GetComponentInParent<StoreContentScroller>();
}

// Asks the list by the key of the item shown now, so the answer follows the item and not the row.
// Without a list it is false.
bool StoreItem::Purchasing() const
{
    return list && list->IsPurchasing(StoreItemKey(item));
}

void StoreItem::Display(const VornStoreItem& shown)
{
    item = shown;
    // Otherwise the countdown of a sold-out item shown here before would overwrite this item's
    // notification at the next late update.
    limitResetDate.reset();
    displayName.SetLiteral(item.DisplayName);
    description.SetLiteral(item.Description);
    notification.SetLiteral("");
    icon.SetSprite(AvatarUtils::GetSprite(item));
    SpawnPrices(item, priceRoot, currencyPool, {this, [this](const std::string& code, int value) {
                                                    PurchaseRequest(code, value);
                                                }});
    // Both branches end in CheckButtonsActivity, which goes through currencyPool, so the prices
    // must be laid out before this point.
    if (item.HasQuantityLimit) {
        DisplayNotification(item.Limitation);
    } else {
        ResetButtonsActivity();
    }
}

void StoreItem::PurchaseRequest(const std::string& code, int value)
{
    if (Purchasing()) return;
    // The row may show another item by the time the answer comes: the answer ends the purchase
    // of the item bought, and the store window puts its limit into that item's record.
    const std::string key = StoreItemKey(item);
    // Holds copies of the list and key instead of using the row, whose item may have changed by
    // the time it runs.
    const auto finish = [list = list, key] {
        if (list) list->SetPurchasing(key, false);
    };
    // Marked before the request goes out, so that even an immediate answer finds the key to
    // remove.
    if (list) list->SetPurchasing(key, true);
    // Both handlers run finish, since a key left in the set would keep the item's prices switched
    // off. The second touches nothing of the row and shows no popup.
    store->PurchaseStoreItem(item.ItemID, item.StoreID, code, value,
                             Requests().Tie(
                                 [this, finish](const VornPurchaseStoreItemResult& result) {
                                     finish();
                                     OnPurchaseItem(result);
                                 },
                                 [finish](const VornPurchaseStoreItemResult&) { finish(); }));
}

void StoreItem::OnPurchaseItem(const VornPurchaseStoreItemResult& result)
{
    if (!result.IsSuccess) {
        PopupViewer().ShowFabError(*result.Error);
        return;
    }
    // The remaining quantity is not changed here; it reaches the row through
    // StoreWindow::OnItemPurchased.
    PopupViewer().ShowSimplePopup({StoreTXTHandler::PurchaseTitle, StoreTXTHandler::PurchaseBody});
}

void StoreItem::DisplayNotification(const std::optional<StoreLimitationInfo>& limitInfo)
{
    // With 0 left, a reset date starts the countdown that OnLateUpdate writes; with 3 left, the
    // text tells the period and the 3. Without limit data the text stays as it was.
    if (limitInfo && limitInfo->LeftQuantity < 1) {
        limitResetDate = limitInfo->ResetLimitDate;
        // An all-time limit has no reset to count down to.
        if (!limitResetDate && limitInfo->LimitPeriod == DatePeriod::AllTime) {
            notification.SetLiteral(StoreTXTHandler::GetNextResetLimitNotification(
                base::LocalNow(), DatePeriod::AllTime));
        }
    } else if (limitInfo) {
        notification.SetLiteral(StoreTXTHandler::GetLimitationNotification(
            limitInfo->LimitPeriod, limitInfo->LeftQuantity));
    }
    CheckButtonsActivity(limitInfo);
}

void StoreItem::CheckButtonsActivity(const std::optional<StoreLimitationInfo>& limitInfo) const
{
    // One left and no purchase under way gives active prices; 0 left, or a purchase under way,
    // gives inactive ones. A missing limit counts as unlimited.
    const bool active = (!limitInfo || limitInfo->LeftQuantity > 0) && !Purchasing();
    for (const auto& button : currencyPool)
        button->SetPurchaseActivity(active);
}

void StoreItem::ResetButtonsActivity() const
{
    CheckButtonsActivity(std::nullopt);
}

void StoreItem::DisplayLimitationTimer() const
{
    if (!limitResetDate) return;
    // Day is the fallback when the item's record has no limitation to name a period.
    const DatePeriod period = item.Limitation ? item.Limitation->LimitPeriod : DatePeriod::Day;
    notification.SetLiteral(
        StoreTXTHandler::GetNextResetLimitNotification(*limitResetDate, period));
}

void StoreItem::OnLateUpdate()
{
    DisplayLimitationTimer();
}

void StoreItem::OnDisable()
{
    limitResetDate.reset();
    // Lifts the limit's block on the pooled buttons, though a purchase still under way keeps them
    // off.
    ResetButtonsActivity();
}

void StoreWindow::OnCreate()
{
    store = &VornModule::Get<VornStoreModule>();
    templates = &VornScriptable::Get<StoreTemplates>();
}

void StoreWindow::OnEnable()
{
    titleScroller->HideAll();
    contentScroller->HideAll();
    titleScroller->Choose("");
    // Drops the records of the last showing, so that a purchase reported before the new answer
    // does not find them.
    loadedStores.clear();
    store->OnItemPurchased.Add({WhileEnabled(), [this](const VornPurchaseStoreItemResult& result) {
                                    OnItemPurchased(result);
                                }});
    // The items' place waits for the stores, rather than say that nothing is on sale.
    const ui::LoadArea items = contentScroller->Area();
    if (loadType == StoreLoad::LOAD_PER_TITLE) {
        store->GetStoreTitles(
            items.Read(Requests(), [this](const VornGetStoreTitlesResult& result) {
                if (!result.IsSuccess)
                    return PopupViewer().ShowLoadError(contentScroller->Area(), result.Error);
                // No stores are passed on, so loadedStores stays empty in this mode and a tab's
                // items are read when it is chosen.
                DrawTitles(result.StoreTitles, {});
            }));
        return;
    }
    store->GetStores(items.Read(Requests(), [this](const VornGetStoresResult& result) {
        if (!result.IsSuccess)
            return PopupViewer().ShowLoadError(contentScroller->Area(), result.Error);
        // Copies the title part of the stores in their order, so the first tab belongs to the
        // first store.
        std::vector<VornStoreTitle> titles(result.Stores.begin(), result.Stores.end());
        DrawTitles(titles, result.Stores);
    }));
}

void StoreWindow::DrawTitles(const std::vector<VornStoreTitle>& titles,
                             const std::vector<VornStore>& stores)
{
    // Must precede Activate below, which leads to OnSelectTitle and its search through these
    // stores.
    loadedStores = stores;
    // No store at all: the answer says that nothing is on sale.
    if (titles.empty()) return contentScroller->Area().Empty();
    const auto& rows = titleScroller->Spawn(engine::Template::Load(templates->StoreTitle), titles);
    for (const engine::Object& row : rows) {
        const auto title = row.GetComponent<StoreTitle>();
        // Set before Activate, since a tab without an action would light up but load no items.
        title->SetChangeAction(
            {WhileEnabled(), [this](const VornStoreTitle& chosen) { OnSelectTitle(chosen); }});
        title->SetGroup(titleGroup);
    }
    rows.front().GetComponent<StoreTitle>()->Activate();
}

void StoreWindow::OnSelectTitle(const VornStoreTitle& title)
{
    // Recorded first, so that a tab redrawn from now on compares itself with the new choice.
    titleScroller->Choose(title.ID);
    if (loadType == StoreLoad::LOAD_ALL_AT_ONCE) {
        for (const VornStore& each : loadedStores) {
            if (each.ID == title.ID) return DrawItems(each.Items);
        }
        // A title that matches no loaded store clears the former store's items instead of leaving
        // them under the wrong tab.
        return DrawItems({});
    }
    // Only the tab chosen last may fill the list, whichever store's answer comes last; the list
    // waits for it in the place of the store shown before.
    contentScroller->HideAll();
    store->GetStoreByID(
        title.ID,
        contentScroller->Area().Read(Requests(), [this](const VornGetStoreResult& result) {
            if (!result.IsSuccess)
                return PopupViewer().ShowLoadError(contentScroller->Area(), result.Error);
            DrawItems(result.Store.Items);
        }));
}

void StoreWindow::DrawItems(const std::vector<VornStoreItem>& items)
{
    // When all stores were read at once, nothing else removes the former store's rows on a change
    // of tab.
    contentScroller->HideAll();
    contentScroller->Spawn(engine::Template::Load(templates->StoreItem), items);
}

void StoreWindow::OnItemPurchased(const VornPurchaseStoreItemResult& result)
{
    const std::string key = StoreUtils::GetStoreItemID(result.StoreID, result.ItemID);
    // The event also brings purchases made outside this window, such as from a special offer. The
    // new limit is written at once, without another request.
    if (result.LimitationInfo) {
        return UpdateItem(key,
                          [&](VornStoreItem& item) { item.Limitation = result.LimitationInfo; });
    }
    const VornStoreItem* kept = FindItem(key);
    // An item that is in no record here, or has no quantity limit, has nothing to refresh.
    if (!kept || !kept->HasQuantityLimit) return;
    // The report of the purchase was lost, but the server has counted it: its limit is read again,
    // so that the item does not offer what the server would refuse.
    store->GetStoreItemByID(result.StoreID, result.ItemID,
                            {WhileEnabled(), [this, key](const VornGetStoreItemResult& read) {
                                 if (!read.IsSuccess) {
                                     PopupViewer().ShowFabError(*read.Error);
                                     return;
                                 }
                                 // Replaces the whole record, so a price or text that has changed
                                 // meanwhile is updated along with the limit.
                                 UpdateItem(key, [&](VornStoreItem& item) { item = read.Item; });
                             }});
}

// The pointer leads into the window's own records, so use it before the list or loadedStores
// changes. Null means that neither holds the item.
const VornStoreItem* StoreWindow::FindItem(const std::string& key) const
{
    if (const VornStoreItem* shown = contentScroller->Find(key)) return shown;
    for (const VornStore& each : loadedStores) {
        for (const VornStoreItem& item : each.Items) {
            if (StoreItemKey(item) == key) return &item;
        }
    }
    return nullptr;
}

void StoreWindow::UpdateItem(const std::string& key,
                             const std::function<void(VornStoreItem&)>& change)
{
    contentScroller->Update(key, change);
    // These copies must change too: if a limit fell from 2 to 1 in the list alone, leaving the tab
    // and coming back would draw 2 again. The change can run on several copies, so it should give
    // the same result on each.
    for (VornStore& each : loadedStores) {
        for (VornStoreItem& item : each.Items) {
            if (StoreItemKey(item) == key) change(item);
        }
    }
}

}  // namespace vorn
