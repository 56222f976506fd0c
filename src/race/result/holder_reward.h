#pragma once

#include "engine/scene/component.h"
#include "race/model/race_rewards.h"

namespace core {
class CountingNumbers;
}

namespace race {

/// One row of the reward page. Its figures stay blank until its layout has them counted up.
class HolderReward : public engine::Component {
public:
    /// `withImage` gives the row a stripe, if it is of a kind that has one.
    void SetData(bool withImage, Reward reward);
    void StartCountingNumers();
    /// Counts up to new amounts.
    void UpdateValues(Reward reward);

    float GetCoins() const { return amounts.coins; }
    float GetBraskCoins() const { return amounts.braskCoins; }

private:
    engine::Ref<core::CountingNumbers> coinsValueText;
    engine::Ref<core::CountingNumbers> braskCoinsValueText;
    engine::Object holderImage;
    bool useGradient = false;
    Reward amounts;

    SCENE_FIELDS(coinsValueText, braskCoinsValueText, holderImage, useGradient)
    SCENE_OPERATIONS(StartCountingNumers)
};

}  // namespace race
