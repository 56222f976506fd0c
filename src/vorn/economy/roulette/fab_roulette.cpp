#include "vorn/economy/roulette/fab_roulette.h"

namespace vorn {

void FabRoulette::GetRouletteTable(const std::string& profileID, Completion<RouletteTable> onReply,
                                   OnFailed onFailed)
{
    Execute(AzureFunctions::GetRouletteTableMethod, {profileID}, onReply, onFailed);
}

void FabRoulette::SpinRoulette(const std::string& profileID,
                               Completion<FunctionSpinRouletteResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::SpinRouletteMethod, {profileID}, onReply, onFailed);
}

}  // namespace vorn
