/*
 * Edits the tickets of a pass and joins its levels into one list. The main levels come first and
 * the extra ones follow only while ExtraLevelsEnabled is set, so the level tree, the level count
 * and the bank rows agree on what an index means.
 */
#include "vorn/core/records/battle_pass/battle_pass.h"

#include "vorn/core/records/common/lists.h"

namespace vorn {

BattlePassTicket& BattlePassInstance::GetFreeTicket()
{
    if (!FreeTicket) FreeTicket = BattlePassTicket{{.ExpMultiply = 1}, FreeTicketID, ID};
    return *FreeTicket;
}

void BattlePassInstance::RemoveTicket(const BattlePassTicket& ticket)
{
    EraseFirst(PaidTickets, ticket);
}

std::vector<BattlePassLevel> BattlePassInstance::GetLevelTree() const
{
    auto tree = LevelTree;
    if (ExtraLevelsEnabled) tree.insert(tree.end(), ExtraLevelTree.begin(), ExtraLevelTree.end());
    return tree;
}

int BattlePassInstance::GetMaxLevelCount() const
{
    return static_cast<int>(LevelTree.size() + (ExtraLevelsEnabled ? ExtraLevelTree.size() : 0));
}

std::vector<BattlePassBankLevel> BattlePassInstance::GetBankLevels(int profilePassLevel,
                                                                   bool available) const
{
    std::vector<BattlePassBankLevel> bank;
    int index = 0;
    for (const BattlePassLevel& level : GetLevelTree()) {
        if (level.BankReward && !level.BankReward->IsEmpty()) {
            bank.push_back({index, *level.BankReward, profilePassLevel >= index, available});
        }
        // Levels without a bank reward advance the index too: with rewards on levels 0 and 3 only,
        // the rows carry TargetIndex 0 and 3.
        ++index;
    }
    return bank;
}

}  // namespace vorn
