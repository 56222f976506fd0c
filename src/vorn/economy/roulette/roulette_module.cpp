#include "vorn/economy/roulette/roulette_module.h"

#include "vorn/economy/reward_post_step.h"
#include "vorn/economy/roulette/fab_roulette.h"
#include "vorn/modules/profile/profile_module.h"

namespace vorn {

void VornRouletteModule::Init()
{
    fabRoulette = &FabExecuter::Get<FabRoulette>();
    profile = &Get<VornProfileModule>();
}

void VornRouletteModule::GetRouletteTable(Completion<VornGetRouletteTableResult> done)
{
    const auto onReply = [done](const RouletteTable& table) { Succeed(done, {.Table = table}); };
    fabRoulette->GetRouletteTable(profile->ProfileID(), onReply, FailWith(done));
}

void VornRouletteModule::Spin(Completion<VornSpinRouletteResult> done)
{
    const auto onReply = [asker = profile->ProfileID(),
                          done](const FunctionSpinRouletteResult& reply) {
        RunRewardPostStep(asker, reply.RewardResult);
        Succeed(done, {.RewardResult = reply.RewardResult, .Position = reply.DroppedPosition});
    };
    fabRoulette->SpinRoulette(profile->ProfileID(), {this, onReply}, FailWith(done));
}

}  // namespace vorn
