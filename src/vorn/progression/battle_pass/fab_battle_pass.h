/*
 * Declares the asynchronous requests that read and change a player's battle pass on the backend:
 * progress, rewards, premium access, tickets and tasks. IFabBattlePass is the set of calls that a
 * caller depends on, and FabBattlePass implements it on top of FabExecuter. No method returns a
 * value: each takes a completion for a typed record and a separate handler for failure. Neither
 * class declares a field, so the caller has to keep any ID that a later step needs. This matters
 * for a ticket bought with currency, which is spread over a check, a payment and a follow-up call.
 */
#pragma once

#include <string>

#include "vorn/core/fab_executer.h"
#include "vorn/core/records/battle_pass/functions.h"

namespace vorn {

/// The backend calls of the battle pass module. Each request carries the device's offset from UTC.
class IFabBattlePass {
public:
    // Both IDs are plain strings, so swapping them still compiles. Throughout this interface the
    // profile ID comes first and the pass ID second, except in PurchaseTicket, which takes
    // neither.
    virtual void GetProfileBattlePassStates(const std::string& profileID,
                                            const std::string& battlePassID,
                                            Completion<FunctionBattlePassStatesResult> onReply,
                                            OnFailed onFailed) = 0;
    // Takes the same IDs as GetProfileBattlePassStates but answers with a different record, so a
    // handler typed for one reply does not fit the other.
    virtual void GetBattlePassFullInformation(const std::string& profileID,
                                              const std::string& battlePassID,
                                              Completion<FunctionBattlePassFullInfoResult> onReply,
                                              OnFailed onFailed) = 0;
    /// To every running pass when `battlePassID` is empty.
    virtual void AddExpirienceToInstance(const std::string& profileID,
                                         const std::string& battlePassID, int exp,
                                         Completion<FunctionAddPassAddExpResult> onReply,
                                         OnFailed onFailed) = 0;
    // The level and the flag address a reward together: levelIndex 3 with isPremium false and
    // levelIndex 3 with isPremium true are two separate requests. A caller that wants both sends
    // two calls and handles two replies.
    virtual void GetRewardFromInstance(const std::string& profileID,
                                       const std::string& battlePassID, int levelIndex,
                                       bool isPremium,
                                       Completion<FunctionBattlePassGrantRewardResult> onReply,
                                       OnFailed onFailed) = 0;
    // Takes no ticket ID, unlike GrantTicket, so the request concerns the pass as a whole.
    virtual void GetPremiumAccess(const std::string& profileID, const std::string& battlePassID,
                                  Completion<FunctionEmptyResult> onReply, OnFailed onFailed) = 0;
    virtual void ResetInstanceForProfile(const std::string& profileID,
                                         const std::string& battlePassID,
                                         Completion<FunctionEmptyResult> onReply,
                                         OnFailed onFailed) = 0;
    // Takes the same ticketID as PostPurchaseValidation. The reply is a pass instance, while
    // PurchaseTicket wants a catalog ID, a currency code and a price as separate arguments, so the
    // caller has to pick these out and pass them on.
    virtual void PrePurchaseValidation(const std::string& profileID,
                                       const std::string& battlePassID, const std::string& ticketID,
                                       Completion<BattlePassInstance> onReply,
                                       OnFailed onFailed) = 0;
    /// The catalog's purchase of a ticket with in-game currency.
    virtual void PurchaseTicket(const std::string& ticketCatalogID, const std::string& currencyCode,
                                int currencyValue, Completion<services::PurchaseReply> onPurchase,
                                OnFailed onFailed) = 0;
    // Names the profile, the pass and the ticket again because PurchaseTicket is given none of the
    // first two. This is the step after the payment that can tie it to a pass.
    virtual void PostPurchaseValidation(const std::string& profileID,
                                        const std::string& battlePassID,
                                        const std::string& ticketID,
                                        Completion<FunctionPostPurchaseTicketResult> onReply,
                                        OnFailed onFailed) = 0;
    // Takes the same three IDs as the validation calls but no currency or price, so the request
    // describes no payment.
    virtual void GrantTicket(const std::string& profileID, const std::string& battlePassID,
                             const std::string& ticketID,
                             Completion<FunctionGrantTicketResult> onReply, OnFailed onFailed) = 0;
    virtual void GetBattlePassTasks(const std::string& profileID, const std::string& battlePassID,
                                    Completion<FunctionProfileTasksResult> onReply,
                                    OnFailed onFailed) = 0;
    // The points are a bare int with no ModifyMethod beside them, unlike
    // IFabProfileTasks::ModifyTasksPoint, so a caller cannot choose here how they are applied. The
    // reply type is the one PickupBattlePassTaskReward uses, so one handler can refresh a task
    // after either call.
    virtual void AddBattlePassTaskPoints(
        const std::string& profileID, const std::string& battlePassID, const std::string& taskID,
        int points, Completion<FunctionModifyTaskResult<VornProfileTask>> onReply,
        OnFailed onFailed) = 0;
    virtual void PickupBattlePassTaskReward(
        const std::string& profileID, const std::string& battlePassID, const std::string& taskID,
        Completion<FunctionModifyTaskResult<VornProfileTask>> onReply, OnFailed onFailed) = 0;

protected:
    // Protected and not virtual, so code that holds an IFabBattlePass pointer cannot delete the
    // object through it. Its lifetime stays with whoever owns the concrete class.
    ~IFabBattlePass() = default;
};

// Joins the interface to FabExecuter, the base through which requests are sent. As each method is
// marked override, a signature changed in the interface alone stops the build here; change both
// declarations and the definition together.
class FabBattlePass : public FabExecuter, public IFabBattlePass {
public:
    void GetProfileBattlePassStates(const std::string& profileID, const std::string& battlePassID,
                                    Completion<FunctionBattlePassStatesResult> onReply,
                                    OnFailed onFailed) override;
    void GetBattlePassFullInformation(const std::string& profileID, const std::string& battlePassID,
                                      Completion<FunctionBattlePassFullInfoResult> onReply,
                                      OnFailed onFailed) override;
    void AddExpirienceToInstance(const std::string& profileID, const std::string& battlePassID,
                                 int exp, Completion<FunctionAddPassAddExpResult> onReply,
                                 OnFailed onFailed) override;
    void GetRewardFromInstance(const std::string& profileID, const std::string& battlePassID,
                               int levelIndex, bool isPremium,
                               Completion<FunctionBattlePassGrantRewardResult> onReply,
                               OnFailed onFailed) override;
    void GetPremiumAccess(const std::string& profileID, const std::string& battlePassID,
                          Completion<FunctionEmptyResult> onReply, OnFailed onFailed) override;
    void ResetInstanceForProfile(const std::string& profileID, const std::string& battlePassID,
                                 Completion<FunctionEmptyResult> onReply,
                                 OnFailed onFailed) override;
    void PrePurchaseValidation(const std::string& profileID, const std::string& battlePassID,
                               const std::string& ticketID, Completion<BattlePassInstance> onReply,
                               OnFailed onFailed) override;
    // The currency and price are the caller's own values. Keep the profile, pass and ticket IDs in
    // the completion, since PostPurchaseValidation needs them once the payment is answered.
    void PurchaseTicket(const std::string& ticketCatalogID, const std::string& currencyCode,
                        int currencyValue, Completion<services::PurchaseReply> onPurchase,
                        OnFailed onFailed) override;
    void PostPurchaseValidation(const std::string& profileID, const std::string& battlePassID,
                                const std::string& ticketID,
                                Completion<FunctionPostPurchaseTicketResult> onReply,
                                OnFailed onFailed) override;
    void GrantTicket(const std::string& profileID, const std::string& battlePassID,
                     const std::string& ticketID, Completion<FunctionGrantTicketResult> onReply,
                     OnFailed onFailed) override;
    void GetBattlePassTasks(const std::string& profileID, const std::string& battlePassID,
                            Completion<FunctionProfileTasksResult> onReply,
                            OnFailed onFailed) override;
    void AddBattlePassTaskPoints(const std::string& profileID, const std::string& battlePassID,
                                 const std::string& taskID, int points,
                                 Completion<FunctionModifyTaskResult<VornProfileTask>> onReply,
                                 OnFailed onFailed) override;
    void PickupBattlePassTaskReward(const std::string& profileID, const std::string& battlePassID,
                                    const std::string& taskID,
                                    Completion<FunctionModifyTaskResult<VornProfileTask>> onReply,
                                    OnFailed onFailed) override;
};

}  // namespace vorn
