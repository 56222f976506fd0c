#pragma once

#include <string>

#include "vorn/core/fab_executer.h"
#include "vorn/core/records/roulette/functions.h"

namespace vorn {

/// The backend calls of the roulette module.
class IFabRoulette {
public:
    virtual void GetRouletteTable(const std::string& profileID, Completion<RouletteTable> onReply,
                                  OnFailed onFailed) = 0;
    virtual void SpinRoulette(const std::string& profileID,
                              Completion<FunctionSpinRouletteResult> onReply,
                              OnFailed onFailed) = 0;

protected:
    ~IFabRoulette() = default;
};

class FabRoulette : public FabExecuter, public IFabRoulette {
public:
    void GetRouletteTable(const std::string& profileID, Completion<RouletteTable> onReply,
                          OnFailed onFailed) override;
    void SpinRoulette(const std::string& profileID, Completion<FunctionSpinRouletteResult> onReply,
                      OnFailed onFailed) override;
};

}  // namespace vorn
