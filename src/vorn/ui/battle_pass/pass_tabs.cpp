/*
 * Fills the bank, tasks and tickets sections of a battle pass, each through a scroller whose slots
 * draw one entry. The bank and the tickets are drawn from data handed to Draw. The tasks are
 * fetched by their drawer when it is enabled, so it needs its pass ID before that, and it passes
 * the ID on to its rows for their own requests. The answer to a task request updates that task
 * alone, whereas a bought ticket asks for the whole pass to be loaded again.
 */
#include "vorn/ui/battle_pass/pass_tabs.h"

#include <algorithm>

#include "engine/scene/template.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/core/records/common/lists.h"
#include "vorn/core/text/feature_texts.h"
#include "vorn/progression/battle_pass/battle_pass_module.h"
#include "vorn/ui/popups/popup_viewer.h"
#include "vorn/ui/widgets/purchase_button.h"
#include "vorn/ui/widgets/reward_drawer.h"

namespace vorn {

REGISTER_COMPONENT(BattlePassBankScroller);
REGISTER_COMPONENT(BattlePassTasksScroller);
REGISTER_COMPONENT(TicketScroller);
REGISTER_COMPONENT(BattlePassBankSlot);
REGISTER_COMPONENT(BattlePassBankDrawer);
REGISTER_COMPONENT(BattlePassTaskUI);
REGISTER_COMPONENT(BattlePassTaskDrawer);
REGISTER_COMPONENT(TicketSlot);
REGISTER_COMPONENT(BattlePassTicketsDrawer);

void BattlePassBankSlot::Display(const BattlePassBankLevel& data)
{
    title.SetLiteral(BattlePassTXTHandler::GetBankSlotTitle(data.TargetIndex));
    // The two marks come from separate flags and are both set on each call, so a reused slot keeps
    // neither from the entry it showed before.
    passed.SetActive(data.Reached);
    locked.SetActive(!data.Available);
    rewardDrawer->Display(data.Reward);
}

void BattlePassBankDrawer::OnBound()
{
    PassTemplates = &VornScriptable::Get<BattlePassTemplates>();
}

void BattlePassBankDrawer::Draw(const std::vector<BattlePassBankLevel>& levelTree)
{
    scroller->HideAll();
    scroller->Spawn(engine::Template::Load(PassTemplates->BankSlot), levelTree);
}

void BattlePassTaskUI::OnInit()
{
    BaseTaskUI::OnInit();
    BattlePass = &VornModule::Get<VornBattlePassModule>();
}

std::string BattlePassTaskUI::LockText() const
{
    return TasksTXTHandler::GetLockText(Task.LockLevel, Task.LevelFilter);
}

void BattlePassTaskUI::OnAddPoint()
{
    // Adds a single point. GetRewards shares the same handler, since both requests answer with the
    // changed task.
    BattlePass->AddBattlePassTaskPoints(battlePassID, Task.ID, 1,
                                        Requests().Tie(this, &BattlePassTaskUI::OnTaskChanged));
}

void BattlePassTaskUI::GetRewards()
{
    BattlePass->PickupBattlePassTaskReward(battlePassID, Task.ID,
                                           Requests().Tie(this, &BattlePassTaskUI::OnTaskChanged));
}

void BattlePassTaskUI::OnTaskChanged(const VornModifyProfileTaskPointsResult& result)
{
    if (!result.IsSuccess) return PopupViewer().ShowFabError(*result.Error);
    // The task asked about, whichever task the row shows by then.
    Keep(result.Task);
}

void BattlePassTaskDrawer::OnBound()
{
    PassTemplates = &VornScriptable::Get<BattlePassTemplates>();
    BattlePass = &VornModule::Get<VornBattlePassModule>();
}

void BattlePassTaskDrawer::OnEnable()
{
    // Without a pass ID there is nothing to ask for. SetBattlePassID starts no request itself, so
    // the tasks load on the next enable after it.
    if (battlePassID.empty()) return;
    // The list waits for the tasks in its place, rather than say that there are none.
    BattlePass->GetBattlePassTasksForProfile(
        battlePassID, scroller->Area().Read(Requests(), this, &BattlePassTaskDrawer::OnGetTasks));
    notificationLabel.SetLiteral("");
    resetDateLabel.SetLiteral("");
    scroller->HideAll();
}

void BattlePassTaskDrawer::OnGetTasks(const VornGetTasksForProfileResult& result)
{
    if (result.IsSuccess) {
        // The date is kept because OnLateUpdate goes on rewriting the label from it; the direct
        // call fills the label at once.
        resetDate = result.ResetDate;
        DisplayResetDate();
        return DisplayTasks(result.Tasks);
    }
    // The tab's own text says why there are no tasks.
    if (result.Error && result.Error->VornCode == ErrorCode::TASKS_NOT_AVAILABLE) {
        notificationLabel.SetLiteral(NotAvailableText);
        return scroller->Area().Empty();
    }
    // Other failures, including one that carries no error, are reported in the place of the list.
    PopupViewer().ShowLoadError(scroller->Area(), result.Error);
}

void BattlePassTaskDrawer::DisplayTasks(const std::vector<VornProfileTask>& tasks)
{
    const auto& rows = scroller->Spawn(engine::Template::Load(PassTemplates->TaskSlot), tasks);
    // The rows' requests send the pass ID next to the task ID, and Spawn is given only the tasks,
    // so the ID is set on the rows separately.
    for (const engine::Object& row : rows) {
        if (const auto task = row.GetComponent<BattlePassTaskUI>())
            task->SetBattlePassID(battlePassID);
    }
}

void BattlePassTaskDrawer::DisplayResetDate()
{
    if (resetDate)
        resetDateLabel.SetLiteral(TasksTXTHandler::GetNextResetDateNotification(*resetDate));
}

void TicketSlot::Display(const TicketUIRequest& data)
{
    // The ticket and the action are kept for the later press, when OnPurchasePress adds the
    // ticket's ID to the code and value coming from the button.
    ticket = data.Ticket;
    purchaseAction = data.PurchaseRequest;
    displayName.SetLiteral(ticket.DisplayName);
    description.SetLiteral(ticket.Description);
    button->Init();
    button->SetActivity(!data.Puchased);
    // A ticket without a price is displayed with a default VornPrice.
    button->Display(ticket.Price.value_or(VornPrice{}), {this, &TicketSlot::OnPurchasePress});
}

void TicketSlot::OnPurchasePress(const std::string& code, int value)
{
    purchaseAction(ticket.ID, code, value);
}

void BattlePassTicketsDrawer::OnBound()
{
    BattlePass = &VornModule::Get<VornBattlePassModule>();
    PassTemplates = &VornScriptable::Get<BattlePassTemplates>();
}

void BattlePassTicketsDrawer::Draw(BattlePassInstance instance, const BattlePassUserInfo& state)
{
    battlePassID = instance.ID;
    std::vector<TicketUIRequest> rows;
    for (const BattlePassTicket& ticket : instance.GetPaidTickets()) {
        // Ownership is looked up by the catalog ID, while the purchase is sent with the ticket's
        // own ID, so the two are not interchangeable.
        rows.push_back({ticket,
                        Contains(state.PurchasedTickets, ticket.GetCatalogID()),
                        {this, &BattlePassTicketsDrawer::PurchaseTicketRequest}});
    }
    ticketScroller->HideAll();
    ticketScroller->Spawn(engine::Template::Load(PassTemplates->TicketSlot), std::move(rows));
}

void BattlePassTicketsDrawer::PurchaseTicketRequest(const std::string& ticketID,
                                                    const std::string& /*code*/, int /*value*/)
{
    // The backend takes the price from its own copy of the pass.
    // Bought after the section was left, the ticket still shows as owned in a window that is open.
    const auto late = [this](const VornPurchaseTicketResult& result) {
        if (result.IsSuccess) ReloadRequest();
    };
    BattlePass->PurchaseTicket(
        battlePassID, ticketID,
        Requests().Tie([this](const auto& result) { OnPurchaseTicket(result); },
                       base::Callback<const VornPurchaseTicketResult&>{this, late}));
}

void BattlePassTicketsDrawer::OnPurchaseTicket(const VornPurchaseTicketResult& result)
{
    // A failure leaves the tickets as drawn; only a success reloads the pass and congratulates the
    // player.
    if (!result.IsSuccess) return PopupViewer().ShowFabError(*result.Error);
    ReloadRequest();
    PopupViewer().ShowSimplePopup({SuccessTitle, SuccessBody});
}

}  // namespace vorn
