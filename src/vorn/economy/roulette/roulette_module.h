#pragma once

#include "vorn/core/completion.h"
#include "vorn/core/records/roulette/results.h"
#include "vorn/core/vorn_module.h"

namespace vorn {

class IFabRoulette;
class IProfile;

/// The prize wheel, which the server owns: it names the positions, decides each spin and grants
/// what it stopped on. Nothing is cached, and there are no events.
class IRoulette {
public:
    virtual void GetRouletteTable(Completion<VornGetRouletteTableResult> done) = 0;
    /// Brings the balances and the inventory up to date with the prize before `done` hears of it.
    virtual void Spin(Completion<VornSpinRouletteResult> done) = 0;

protected:
    ~IRoulette() = default;
};

class VornRouletteModule : public VornModule, public IRoulette {
public:
    void GetRouletteTable(Completion<VornGetRouletteTableResult> done) override;
    void Spin(Completion<VornSpinRouletteResult> done) override;

private:
    void Init() override;

    IFabRoulette* fabRoulette = nullptr;
    const IProfile* profile = nullptr;
};

}  // namespace vorn
