/*
 * Declares the battle pass operations as an interface with events, and the module that carries
 * them out. Callers start an operation and get its outcome through `done`, while other parts of
 * the game can follow the events without having made the call. The module reaches the backend
 * through one interface and reads the current profile through another; both are set in Init, which
 * has to run first. No pass, ticket or task is kept between calls.
 */
#pragma once

#include <string>

#include "base/event.h"
#include "vorn/core/completion.h"
#include "vorn/core/records/battle_pass/results.h"
#include "vorn/core/records/tasks/results.h"
#include "vorn/core/vorn_module.h"

namespace vorn {

// Forward declarations are enough, as the class below holds only pointers to these; the source
// file includes the full types.
class IFabBattlePass;
class IProfile;

/// The player's battle passes on the backend: their states, levels, rewards, tickets and tasks.
/// Nothing is cached; every operation asks the backend.
class IBattlePass {
public:
    /// A level reward was granted; raised between the balances and the items.
    base::Event<const GrantRewardResult&> OnRewardRecived;
    /// The experience of a pass changed; the value is the experience that the backend reports.
    base::Event<const std::string&, int> OnExpirienceAdded;
    /// A ticket was granted or bought.
    base::Event<const BattlePassTicket&> OnTicketPurchased;

    virtual void GetBattlePassStates(Completion<VornGetPlayerBattlePassStatesResult> done) = 0;
    // Uses the same result type as the query for the states, so the answer is a list here too.
    virtual void GetBattlePassState(const std::string& battlePassID,
                                    Completion<VornGetPlayerBattlePassStatesResult> done) = 0;
    // Gives the profile's state together with the pass instance, both from one reply.
    virtual void GetBattlePassFullInformation(
        const std::string& battlePassID,
        Completion<VornGetBattlePassFullInformationResult> done) = 0;
    // Raises OnExpirienceAdded before `done`. `exp` is the amount to add, while the result's
    // NewExp is the value that the backend sent back.
    virtual void AddExpirienceToInstance(const std::string& battlePassID, int exp,
                                         Completion<VornAddExpirienceToInstanceResult> done) = 0;
    // Raises OnExpirienceAdded separately for each pass in the reply, then completes once with the
    // whole table.
    virtual void AddExpirienceToAllActiveInstances(
        int exp, Completion<VornAddExpirienceToAllInstancesResult> done) = 0;
    /// The default or the premium reward of a level.
    virtual void GrantAwardToProfile(const std::string& battlePassID, int level, bool isPremium,
                                     Completion<VornGrantAwardToPlayerResult> done) = 0;
    // The result only repeats the given ID, so a caller that shows the pass has to ask for its
    // state again.
    virtual void ResetBattlePassStateForProfile(
        const std::string& battlePassID, Completion<VornResetBattlePassStateResult> done) = 0;
    // Gives a ticket without payment and raises OnTicketPurchased just as a purchase does, so a
    // listener cannot tell the two apart by the event.
    virtual void GrantTicket(const std::string& battlePassID, const std::string& ticketID,
                             Completion<VornGrantTicketResult> done) = 0;
    /// Buys a paid ticket with in-game currency, at the price that the backend's pass names.
    virtual void PurchaseTicket(const std::string& battlePassID, const std::string& ticketID,
                                Completion<VornPurchaseTicketResult> done) = 0;
    // A reward that the points bring is in the result; it does not raise OnRewardRecived.
    virtual void AddBattlePassTaskPoints(const std::string& battlePassID, const std::string& taskID,
                                         int points,
                                         Completion<VornModifyProfileTaskPointsResult> done) = 0;
    // The result also holds the date of the next reset of the tasks.
    virtual void GetBattlePassTasksForProfile(const std::string& battlePassID,
                                              Completion<VornGetTasksForProfileResult> done) = 0;
    // Shares the result type of adding points, but CompleteTask and CompleteTier are false in each
    // successful result.
    virtual void PickupBattlePassTaskReward(const std::string& battlePassID,
                                            const std::string& taskID,
                                            Completion<VornModifyProfileTaskPointsResult> done) = 0;

protected:
    // Protected and not virtual, so a module cannot be deleted through this interface.
    ~IBattlePass() = default;
};

// VornModule supplies Init and the access to other modules, and IBattlePass is the face that
// callers use. The operations hold no state of their own, so several can be under way at once,
// each with its own callbacks.
class VornBattlePassModule : public VornModule, public IBattlePass {
public:
    void GetBattlePassStates(Completion<VornGetPlayerBattlePassStatesResult> done) override;
    void GetBattlePassState(const std::string& battlePassID,
                            Completion<VornGetPlayerBattlePassStatesResult> done) override;
    void GetBattlePassFullInformation(
        const std::string& battlePassID,
        Completion<VornGetBattlePassFullInformationResult> done) override;
    void AddExpirienceToInstance(const std::string& battlePassID, int exp,
                                 Completion<VornAddExpirienceToInstanceResult> done) override;
    void AddExpirienceToAllActiveInstances(
        int exp, Completion<VornAddExpirienceToAllInstancesResult> done) override;
    void GrantAwardToProfile(const std::string& battlePassID, int level, bool isPremium,
                             Completion<VornGrantAwardToPlayerResult> done) override;
    void ResetBattlePassStateForProfile(const std::string& battlePassID,
                                        Completion<VornResetBattlePassStateResult> done) override;
    void GrantTicket(const std::string& battlePassID, const std::string& ticketID,
                     Completion<VornGrantTicketResult> done) override;
    void PurchaseTicket(const std::string& battlePassID, const std::string& ticketID,
                        Completion<VornPurchaseTicketResult> done) override;
    void AddBattlePassTaskPoints(const std::string& battlePassID, const std::string& taskID,
                                 int points,
                                 Completion<VornModifyProfileTaskPointsResult> done) override;
    void GetBattlePassTasksForProfile(const std::string& battlePassID,
                                      Completion<VornGetTasksForProfileResult> done) override;
    void PickupBattlePassTaskReward(const std::string& battlePassID, const std::string& taskID,
                                    Completion<VornModifyProfileTaskPointsResult> done) override;

private:
    // Sets the two pointers below; an operation called earlier would dereference null.
    void Init() override;
    // Both state queries end here; `request` is read before the call returns and is not kept.
    void GetProfileStatesFromRequest(const VornBattlePassProfileStateRequest& request,
                                     Completion<VornGetPlayerBattlePassStatesResult> done);
    /// `instanceID` is the pass's current run, as the check before the purchase gave it.
    void BuyTicket(const std::string& battlePassID, const std::string& instanceID,
                   const BattlePassTicket& ticket, Completion<VornPurchaseTicketResult> done);

    // Not owned. The interface type keeps the operations independent of how the calls are sent.
    IFabBattlePass* fabBattlePass = nullptr;
    // Not owned, and read only. The profile ID is asked for at each request and not stored, so a
    // change of profile takes effect with the next one.
    const IProfile* profile = nullptr;
};

}  // namespace vorn
