#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/callback.h"
#include "base/date_time.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "vorn/core/records/battle_pass/battle_pass.h"
#include "vorn/core/records/battle_pass/battle_pass_state.h"
#include "vorn/core/records/battle_pass/results.h"
#include "vorn/core/records/tasks/results.h"
#include "vorn/ui/scroll/preload_scroller.h"
#include "vorn/ui/tasks/base_task_ui.h"

namespace vorn {

class IBattlePass;
class PurchaseButton;
class RewardDrawer;
struct BattlePassTemplates;

class BattlePassBankScroller : public PreloadScroller<BattlePassBankLevel> {
protected:
    float DeltaToPreload() const override { return 0.7f; }
};

/// The pass's tasks; a row's answer changes its task by its id.
class BattlePassTasksScroller : public PreloadScroller<VornProfileTask, &VornTask::ID> {
protected:
    float DeltaToPreload() const override { return 0.7f; }
};

/// One ticket row as the tickets section asks for it.
struct TicketUIRequest {
    BattlePassTicket Ticket;
    bool Puchased = false;  ///< The player owns it.
    base::Callback<const std::string&, const std::string&, int> PurchaseRequest;
};

class TicketScroller : public PreloadScroller<TicketUIRequest> {
protected:
    float DeltaToPreload() const override { return 0.7f; }
};

/// A bank reward, with the level that unlocks it.
class BattlePassBankSlot : public IScrollableItem<BattlePassBankLevel> {
public:
    void Display(const BattlePassBankLevel& data) override;

private:
    ui::Text title;
    engine::Object passed;
    engine::Object locked;
    engine::Ref<RewardDrawer> rewardDrawer;

    SCENE_FIELDS(title, passed, locked, rewardDrawer)
};

/// The BANK section: what the pass's bank holds, level by level.
class BattlePassBankDrawer : public engine::Component {
public:
    void Draw(const std::vector<BattlePassBankLevel>& levelTree);

private:
    void OnBound() override;

    engine::Ref<BattlePassBankScroller> scroller;
    const BattlePassTemplates* PassTemplates = nullptr;

    SCENE_FIELDS(scroller)
};

/// A task of a battle pass.
class BattlePassTaskUI : public BaseTaskUI<VornProfileTask> {
public:
    void SetBattlePassID(std::string id) { battlePassID = std::move(id); }

protected:
    std::string LockText() const override;
    std::string NotCompleteText() const override { return "Task not yet completed"; }
    std::string CompleteText() const override { return "Task completed!"; }
    void OnInit() override;
    void OnAddPoint() override;
    void GetRewards() override;

private:
    void OnTaskChanged(const VornModifyProfileTaskPointsResult& result);

    IBattlePass* BattlePass = nullptr;
    std::string battlePassID;
};

/// The TASKS section: the player's pass tasks and the time to their reset, fetched each time the
/// section is shown after the window has loaded a pass.
class BattlePassTaskDrawer : public engine::Component {
public:
    static constexpr char NotAvailableText[] =
        "Tasks is not enabled for you. Purchase ticket to unlock tasks";

    void SetBattlePassID(std::string id) { battlePassID = std::move(id); }
    void DisplayTasks(const std::vector<VornProfileTask>& tasks);

private:
    void OnBound() override;
    void OnEnable() override;
    void OnLateUpdate() override { DisplayResetDate(); }
    void DisplayResetDate();
    void OnGetTasks(const VornGetTasksForProfileResult& result);

    engine::Ref<BattlePassTasksScroller> scroller;
    ui::Text notificationLabel;
    ui::Text resetDateLabel;
    const BattlePassTemplates* PassTemplates = nullptr;
    std::string battlePassID;
    IBattlePass* BattlePass = nullptr;
    std::optional<base::DateTime> resetDate;

    SCENE_FIELDS(scroller, notificationLabel, resetDateLabel)
};

/// A paid ticket with its price; an owned ticket cannot be bought again.
class TicketSlot : public IScrollableItem<TicketUIRequest> {
public:
    void Display(const TicketUIRequest& data) override;
    void OnPurchasePress(const std::string& code, int value);

private:
    ui::Text displayName;
    ui::Text description;
    engine::Ref<PurchaseButton> button;
    BattlePassTicket ticket;
    base::Callback<const std::string&, const std::string&, int> purchaseAction;

    SCENE_FIELDS(displayName, description, button)
};

/// The TICKETS section: the pass's paid tickets. A purchase reloads the window.
class BattlePassTicketsDrawer : public engine::Component {
public:
    static constexpr char SuccessTitle[] = "Success Purchase";
    static constexpr char SuccessBody[] =
        "Congratulations! you have successfully purchased a ticket.";

    /// Asks the window to load the pass again.
    base::Callback<> ReloadRequest;

    void Draw(BattlePassInstance instance, const BattlePassUserInfo& state);
    void PurchaseTicketRequest(const std::string& ticketID, const std::string& code, int value);

private:
    void OnBound() override;
    void OnPurchaseTicket(const VornPurchaseTicketResult& result);

    engine::Ref<TicketScroller> ticketScroller;
    std::string battlePassID;
    IBattlePass* BattlePass = nullptr;
    const BattlePassTemplates* PassTemplates = nullptr;

    SCENE_FIELDS(ticketScroller)
};

}  // namespace vorn
