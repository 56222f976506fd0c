/*
 * Shows special offers as banners that count down, and opens one in a window where it can be
 * bought. When enabled, the loader hides the old banners, asks the store for the offers and loads
 * them one by one into pooled frames. A press on a banner hands a copy of its offer to the window,
 * which inherits the banner's offer and timer. A purchase reported by the store module then hides
 * the matching banner, found by its store and item key. The held offer is the shared state:
 * disabling a frame or the window clears it, and Load must set it again.
 */
#include "vorn/ui/store/special_offers.h"

#include "base/clock.h"
#include "engine/scene/template.h"
#include "vorn/core/config/avatar_utils.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/core/records/store/store_config.h"
#include "vorn/core/text/feature_texts.h"
#include "vorn/economy/store/store_module.h"
#include "vorn/ui/popups/popup_viewer.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {

REGISTER_COMPONENT(SpecialOfferFrame);
REGISTER_COMPONENT(SpecialOfferFrameLoader);
REGISTER_COMPONENT(SpecialOfferWindow);

void SpecialOfferFrame::Load(const VornSpecialOffer& shown)
{
    offer = shown;
    icon.SetSprite(AvatarUtils::GetSprite(static_cast<const VornStoreItem&>(shown)));
    // A pooled banner may still show the time left of its former offer. An offer without an end
    // date gets no new text from DisplayTimer, so the label must be emptied here.
    label.SetLiteral("");
    if (offerName) offerName.SetLiteral(shown.DisplayName);
    const engine::Object parent = Self().Parent();
    // Moves the banner behind its siblings: among 4 children it gets index 3. Loading the offers
    // in turn thus leaves the banners in list order, reused or new.
    if (parent) Self().SetSiblingIndex(static_cast<int>(parent.Children().size()) - 1);
}

void SpecialOfferFrame::DisplayTimer() const
{
    if (!offer || !offer->OfferEndDate) return;
    const base::TimeSpan left = *offer->OfferEndDate - base::UtcNow();
    // Zero time left already counts as over. The window inherits this timer, so it closes as well
    // when its offer ends while open.
    if (left <= base::TimeSpan::zero()) {
        Self().SetActive(false);
        return;
    }
    label.SetLiteral(StoreTXTHandler::GetOfferTimeLeft(left));
}

void SpecialOfferFrame::ShowOfferWindow()
{
    if (!offer) return;
    // OnDisable resets the member, so the copy keeps the offer valid even if opening the window
    // disables this banner.
    const VornSpecialOffer shown = *offer;
    UIView::ShowWindow<SpecialOfferWindow>(VornScriptable::Get<StoreTemplates>().SpecialOfferWindow)
        ->Load(shown);
}

void SpecialOfferFrameLoader::OnCreate()
{
    store = &VornModule::Get<VornStoreModule>();
}

void SpecialOfferFrameLoader::OnEnable()
{
    LoadAllFrames();
    store->OnItemPurchased.Add({WhileEnabled(), [this](const VornPurchaseStoreItemResult& result) {
                                    OnPurchaseItem(result);
                                }});
}

void SpecialOfferFrameLoader::LoadAllFrames()
{
    HideAllFrames();
    store->GetSpecialOffers(Area().Read(Requests(), this, &SpecialOfferFrameLoader::OnGetOffers));
}

void SpecialOfferFrameLoader::HideAllFrames() const
{
    for (const auto& [index, frame] : framePool)
        frame->Self().SetActive(false);
}

void SpecialOfferFrameLoader::OnGetOffers(const VornGetSpecialOffersResult& result)
{
    // The banners are extras: without them the window works as before, so a failed read tells
    // no error, only that the offers could not be loaded.
    if (!result.IsSuccess) return Area().Failed();
    DrawOffers(result.Offers);
    Area().Answered(result.Offers.empty());
}

void SpecialOfferFrameLoader::DrawOffers(const std::vector<VornSpecialOffer>& offers)
{
    // Keys of offers that are no longer listed would point at banners that now show others.
    uiPool.clear();
    // Offer i goes to banner i. After 5 offers, a list of 3 reuses banners 0 to 2, while 3 and 4
    // stay hidden because LoadAllFrames hid the whole pool first.
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const auto frame = GetFrameAt(static_cast<int>(i));
        frame->Load(offers[i]);
        uiPool[StoreUtils::GetStoreItemID(offers[i].StoreID, offers[i].ItemID)] = frame;
    }
}

engine::Ref<SpecialOfferFrame> SpecialOfferFrameLoader::GetFrameAt(int index)
{
    if (const auto pooled = framePool.find(index); pooled != framePool.end()) {
        pooled->second->Self().SetActive(true);
        return pooled->second;
    }
    const auto frame =
        engine::Template::Load(VornScriptable::Get<StoreTemplates>().SpecialOfferFrame)
            .Instantiate<SpecialOfferFrame>(root);
    framePool[index] = frame;
    return frame;
}

void SpecialOfferFrameLoader::HideFrameByID(const std::string& uniqueID) const
{
    // Purchases of ordinary store items arrive here too; their keys match no banner and are
    // ignored.
    if (const auto frame = uiPool.find(uniqueID); frame != uiPool.end()) {
        frame->second->Self().SetActive(false);
    }
}

void SpecialOfferFrameLoader::OnPurchaseItem(const VornPurchaseStoreItemResult& result) const
{
    HideFrameByID(StoreUtils::GetStoreItemID(result.StoreID, result.ItemID));
}

void SpecialOfferWindow::OnCreate()
{
    store = &VornModule::Get<VornStoreModule>();
}

void SpecialOfferWindow::Load(const VornSpecialOffer& shown)
{
    // A purchase of the offer shown before neither closes nor draws this one.
    Requests().Renew();
    // Must come first, because it sets the offer that SpawnPrices reads. The qualified name avoids
    // calling this override again.
    SpecialOfferFrame::Load(shown);
    displayName.SetLiteral(shown.DisplayName);
    descrition.SetLiteral(shown.Description);
    SpawnPrices();
}

void SpecialOfferWindow::SpawnPrices()
{
    if (!offer) return;
    // The qualifier is needed because the member function of the same name hides the free one.
    vorn::SpawnPrices(
        *offer, priceRoot, currencyPool,
        {this, [this](const std::string& code, int value) { PurchaseRequest(code, value); }});
    // Pooled buttons may still be switched off by a purchase of the former offer, whose answer
    // Load has dropped.
    SetPricesPressable(true);
}

void SpecialOfferWindow::SetPricesPressable(bool pressable) const
{
    for (const auto& button : currencyPool)
        button->SetPurchaseActivity(pressable);
}

void SpecialOfferWindow::PurchaseRequest(const std::string& code, int value)
{
    if (!offer) return;
    SetPricesPressable(false);  // Until the answer: a second press would pay again.
    store->PurchaseStoreItem(offer->ItemID, offer->StoreID, code, value,
                             Requests().Next(this, &SpecialOfferWindow::OnPurchaseItem));
}

void SpecialOfferWindow::OnPurchaseItem(const VornPurchaseStoreItemResult& result)
{
    // A failure gives the prices back for another try and must carry an Error, which is
    // dereferenced. After a success they stay off until the next Load.
    if (!result.IsSuccess) {
        SetPricesPressable(true);
        PopupViewer().ShowFabError(*result.Error);
        return;
    }
    PopupViewer().ShowSimplePopup({StoreTXTHandler::PurchaseTitle, StoreTXTHandler::PurchaseBody});
    CloseWindow();
}

}  // namespace vorn
