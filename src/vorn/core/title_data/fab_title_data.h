/*
 * Splits the title-data calls into an interface, which VornTitleDataModule holds as a pointer, and
 * an implementation that sends them through FabExecuter. Results come back through the handlers,
 * not as return values.
 */
#pragma once

#include <string>

#include "vorn/core/fab_executer.h"
#include "vorn/core/records/title/functions.h"

namespace vorn {

/// The backend calls of the title-data module.
class IFabTitle {
public:
    virtual void GetAllTitleData(Completion<FunctionGetAllTitleDataResult> onGet,
                                 OnFailed onFailed) = 0;
    virtual void GetTitleDataByKey(const std::string& key,
                                   Completion<FunctionTitleDataByKeyResult> onGet,
                                   OnFailed onFailed) = 0;

protected:
    // Protected and not virtual, so nobody can delete the object through the interface pointer.
    ~IFabTitle() = default;
};

class FabTitleData : public FabExecuter, public IFabTitle {
public:
    void GetAllTitleData(Completion<FunctionGetAllTitleDataResult> onGet,
                         OnFailed onFailed) override;
    void GetTitleDataByKey(const std::string& key, Completion<FunctionTitleDataByKeyResult> onGet,
                           OnFailed onFailed) override;
};

}  // namespace vorn
