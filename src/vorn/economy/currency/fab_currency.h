/*
 * Separates what the currency module needs from the backend from the way the calls are made. The
 * module holds a pointer to the interface, while the class below implements it on top of the
 * shared executer. A call returns nothing itself: its outcome comes back through the typed reply
 * callback or the failure callback, and turning the reply into the module's own result types is
 * left to the caller.
 */
#pragma once

#include "vorn/core/fab_executer.h"
#include "vorn/core/records/currency/functions.h"

namespace vorn {

/// The backend calls of the currency module.
class IFabCurrency {
public:
    // Adding and subtracting share one reply type, so the module can treat both answers with the
    // single handler that its ReportChange builds.
    virtual void AddProfileCurrerncy(const std::string& profileID, const std::string& code,
                                     int amount, Completion<FunctionChangeCurrencyResult> onReply,
                                     OnFailed onFailed) = 0;
    virtual void SubtractProfileCurrerncy(const std::string& profileID, const std::string& code,
                                          int amount,
                                          Completion<FunctionChangeCurrencyResult> onReply,
                                          OnFailed onFailed) = 0;
    // The profile is an explicit argument, so the same call serves the signed-in player and
    // another one.
    virtual void GetProfileCurrencies(const std::string& profileID,
                                      Completion<FunctionCurrenciesResult> onReply,
                                      OnFailed onFailed) = 0;
    // The one call here without a profile: the packs are selected by tag alone.
    virtual void GetCurrenciesPacks(const std::string& tag,
                                    Completion<FunctionCatalogItemsResult> onReply,
                                    OnFailed onFailed) = 0;
    // The module's public method takes just a pack ID, so the receiving profile has to be filled
    // in by the module.
    virtual void GrantCurrencyPack(const std::string& profileID, const std::string& packID,
                                   Completion<FunctionGrantCurrencyPackResult> onReply,
                                   OnFailed onFailed) = 0;

protected:
    // Protected and non-virtual: the object can't be deleted through this interface, so a holder
    // of the pointer borrows it and does not own it.
    ~IFabCurrency() = default;
};

class FabCurrency : public FabExecuter, public IFabCurrency {
public:
    void AddProfileCurrerncy(const std::string& profileID, const std::string& code, int amount,
                             Completion<FunctionChangeCurrencyResult> onReply,
                             OnFailed onFailed) override;
    void SubtractProfileCurrerncy(const std::string& profileID, const std::string& code, int amount,
                                  Completion<FunctionChangeCurrencyResult> onReply,
                                  OnFailed onFailed) override;
    void GetProfileCurrencies(const std::string& profileID,
                              Completion<FunctionCurrenciesResult> onReply,
                              OnFailed onFailed) override;
    void GetCurrenciesPacks(const std::string& tag, Completion<FunctionCatalogItemsResult> onReply,
                            OnFailed onFailed) override;
    void GrantCurrencyPack(const std::string& profileID, const std::string& packID,
                           Completion<FunctionGrantCurrencyPackResult> onReply,
                           OnFailed onFailed) override;
};

}  // namespace vorn
