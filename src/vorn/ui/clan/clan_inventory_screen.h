#pragma once

#include "base/callback.h"
#include "engine/scene/template.h"
#include "vorn/core/completion.h"
#include "vorn/core/records/clan/replies.h"
#include "vorn/core/records/inventory/results.h"
#include "vorn/ui/clan/clan_screen.h"

namespace vorn {

class IClanEconomy;
class IProfile;
class IVornInventory;
class ClanItemScroller;

/// What the two item lists of the clan's storage share: the items that are not equipped, each
/// moved to the other side with a tap and a confirmation.
class ClanItemList : public engine::Component {
public:
    /// Runs after a successful transfer.
    base::Callback<> UpdateRequest;

    /// Reads the items again. Afresh, the list waits for them; else, after a transfer, it keeps
    /// showing the items that it had until the answer comes. Only the newest read fills it.
    void Load(bool afresh);

protected:
    void OnBound() override;
    virtual void LoadInventory(Completion<VornGetInventoryResult> done) = 0;
    /// Shows the items, or the error.
    void Display(const VornGetInventoryResult& result);
    virtual const char* TransferQuestion() const = 0;
    virtual void Transfer(const std::string& instanceID,
                          Completion<VornClanTransferItemResult> done) = 0;

    IClanEconomy* ClanEconomy = nullptr;

private:
    void OnItemTapped(const VornInventoryItem& item);

    engine::Ref<ClanItemScroller> scroller;
    engine::Template rowTemplate;

    SCENE_FIELDS(scroller, rowTemplate)
};

/// The clan's items; a tap takes one into the player's inventory.
class ClanInventoryDrawer : public ClanItemList {
public:
    void LoadInventory(Completion<VornGetInventoryResult> done) override;

private:
    void OnBound() override;
    const char* TransferQuestion() const override
    {
        return "Are you sure you want to move the item to yours inventory?";
    }
    void Transfer(const std::string& instanceID,
                  Completion<VornClanTransferItemResult> done) override;

    IProfile* Profile = nullptr;
};

/// The player's items; a tap puts one into the clan's storage.
class ProfileInventoryInsideClan : public ClanItemList {
public:
    void LoadInventory(Completion<VornGetInventoryResult> done) override;

private:
    void OnBound() override;
    const char* TransferQuestion() const override
    {
        return "Are you sure you want to move the item to the clan's inventory?";
    }
    void Transfer(const std::string& instanceID,
                  Completion<VornClanTransferItemResult> done) override;

    IVornInventory* VornInventory = nullptr;
};

/// The player's items beside the clan's, each side reloaded after every move.
class ClanInventoryScreen : public IClanScreen {
public:
    void Show() override;
    void UpdateRequest();

private:
    void OnCreate() override;

    engine::Ref<ProfileInventoryInsideClan> profileInventory;
    engine::Ref<ClanInventoryDrawer> clanInventory;

    SCENE_FIELDS(profileInventory, clanInventory)
};

}  // namespace vorn
