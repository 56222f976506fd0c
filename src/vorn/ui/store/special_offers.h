#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/load_area.h"
#include "engine/ui/text.h"
#include "vorn/core/records/store/results.h"
#include "vorn/ui/store/store_window.h"

namespace vorn {

class IStore;

/// A banner of one special offer, counting down to the offer's end; a press opens the offer.
class SpecialOfferFrame : public engine::Component {
public:
    virtual void Load(const VornSpecialOffer& offer);
    void ShowOfferWindow();
    void DisplayTimer() const;

    const std::optional<VornSpecialOffer>& Offer() const { return offer; }

protected:
    void OnDisable() override { offer.reset(); }

    std::optional<VornSpecialOffer> offer;

private:
    void OnLateUpdate() override { DisplayTimer(); }

    ui::Image icon;
    ui::Text label;
    ui::Text offerName;  ///< Where a banner names its offer.

    SCENE_FIELDS(icon, label)
    OPTIONAL_SCENE_FIELDS(offerName)
    SCENE_OPERATIONS(ShowOfferWindow)
};

/// Fills its root with a banner for each special offer of the signed-in player, read afresh each
/// time it is shown. A bought offer's banner goes, whichever window bought it.
class SpecialOfferFrameLoader : public engine::Component {
public:
    void LoadAllFrames();
    void HideAllFrames() const;
    void DrawOffers(const std::vector<VornSpecialOffer>& offers);
    engine::Ref<SpecialOfferFrame> GetFrameAt(int index);
    void HideFrameByID(const std::string& uniqueID) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnGetOffers(const VornGetSpecialOffersResult& result);
    void OnPurchaseItem(const VornPurchaseStoreItemResult& result) const;
    /// Where the banners are placed in a LoadArea, it waits for the offers; elsewhere nothing.
    ui::LoadArea Area() const { return Self().As<ui::LoadArea>(); }

    engine::Object root;
    IStore* store = nullptr;
    std::map<int, engine::Ref<SpecialOfferFrame>> framePool;
    /// By StoreUtils::GetStoreItemID.
    std::map<std::string, engine::Ref<SpecialOfferFrame>> uiPool;

    SCENE_FIELDS(root)
};

/// One special offer opened from its banner: its name, description and prices.
class SpecialOfferWindow : public SpecialOfferFrame {
public:
    void Load(const VornSpecialOffer& shown) override;
    void SpawnPrices();
    void PurchaseRequest(const std::string& code, int value);
    void OnPurchaseItem(const VornPurchaseStoreItemResult& result);
    void CloseWindow() { Self().SetActive(false); }

private:
    void OnCreate() override;
    void SetPricesPressable(bool pressable) const;

    ui::Text displayName;
    ui::Text descrition;
    engine::Object priceRoot;
    std::vector<engine::Ref<StorePurchaseButton>> currencyPool;
    IStore* store = nullptr;

    SCENE_FIELDS(displayName, descrition, priceRoot)
    SCENE_OPERATIONS(CloseWindow)
};

}  // namespace vorn
