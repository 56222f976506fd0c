/*
 * Turns currency operations into calls of named server functions: the arguments are packed into a
 * request and handed to Execute together with both callbacks. These methods check, cache and
 * convert nothing themselves, so the caller picks the profile and decides what a reply or a
 * failure means.
 */
#include "vorn/economy/currency/fab_currency.h"

namespace vorn {

void FabCurrency::AddProfileCurrerncy(const std::string& profileID, const std::string& code,
                                      int amount, Completion<FunctionChangeCurrencyResult> onReply,
                                      OnFailed onFailed)
{
    // The inner braces fill the leading part of the request with the profile; code and amount
    // follow by position, so their order must match the request type.
    Execute(AzureFunctions::AddProfileCurrencyMethod, {{profileID}, code, amount}, onReply,
            onFailed);
}

void FabCurrency::SubtractProfileCurrerncy(const std::string& profileID, const std::string& code,
                                           int amount,
                                           Completion<FunctionChangeCurrencyResult> onReply,
                                           OnFailed onFailed)
{
    // The amount goes out without a sign change; the choice of server function alone makes this a
    // subtraction.
    Execute(AzureFunctions::SubtractProfileCurrencyMethod, {{profileID}, code, amount}, onReply,
            onFailed);
}

void FabCurrency::GetProfileCurrencies(const std::string& profileID,
                                       Completion<FunctionCurrenciesResult> onReply,
                                       OnFailed onFailed)
{
    Execute(AzureFunctions::GetProfileCurrencyMethod, {profileID}, onReply, onFailed);
}

void FabCurrency::GetCurrenciesPacks(const std::string& tag,
                                     Completion<FunctionCatalogItemsResult> onReply,
                                     OnFailed onFailed)
{
    // The tag is set by field name, and no profile is given.
    Execute(AzureFunctions::GetCurrenciesPackMethod, {.Key = tag}, onReply, onFailed);
}

void FabCurrency::GrantCurrencyPack(const std::string& profileID, const std::string& packID,
                                    Completion<FunctionGrantCurrencyPackResult> onReply,
                                    OnFailed onFailed)
{
    Execute(AzureFunctions::GrantCurrencyPackMethod, {{profileID}, packID}, onReply, onFailed);
}

}  // namespace vorn
