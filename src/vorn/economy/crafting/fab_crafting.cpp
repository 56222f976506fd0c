/*
 * Turns each crafting call into one backend function call through Execute, with a request made of
 * the profile id and one further id. Replies and failures go straight to the given handlers, and
 * nothing is kept here between calls. The second id is a catalog id in some methods and an owned
 * instance in others; both are plain strings, so a mix-up compiles and shows only at run time.
 */
#include "vorn/economy/crafting/fab_crafting.h"

namespace vorn {

void FabCrafting::GetRecipeDependencyState(const std::string& profileID,
                                           const std::string& recipeItemID,
                                           Completion<FunctionGetRecipeDepencencyState> onReply,
                                           OnFailed onFailed)
{
    // The inner braces fill the first part of the request with the profile id. The other id
    // follows by position, so the order must match the request record.
    Execute(AzureFunctions::GetRecipeDependencyStateMethod, {{profileID}, recipeItemID}, onReply,
            onFailed);
}

void FabCrafting::CraftItemFromRecipe(const std::string& profileID,
                                      const std::string& recipeInstanceID,
                                      Completion<FunctionCraftFromRecipeResult> onReply,
                                      OnFailed onFailed)
{
    Execute(AzureFunctions::CraftItemFromRecipeMethod, {{profileID}, recipeInstanceID}, onReply,
            onFailed);
}

void FabCrafting::CraftItemWithoutRecipe(const std::string& profileID,
                                         const std::string& recipeItemID,
                                         Completion<FunctionCraftFromRecipeResult> onReply,
                                         OnFailed onFailed)
{
    // Sends the recipe's catalog id, where CraftItemFromRecipe sends an owned instance.
    Execute(AzureFunctions::CraftItemWithoutRecipeMethod, {{profileID}, recipeItemID}, onReply,
            onFailed);
}

void FabCrafting::GetItemNextUpgradeState(const std::string& profileID,
                                          const std::string& instanceID,
                                          Completion<FunctionGetNextUpgradeStateResult> onReply,
                                          OnFailed onFailed)
{
    Execute(AzureFunctions::GetItemNextUpgradeStateMethod, {{profileID}, instanceID}, onReply,
            onFailed);
}

void FabCrafting::UpgradeItemWithNextState(const std::string& profileID,
                                           const std::string& instanceID,
                                           Completion<FunctionUpgradeItemResult> onReply,
                                           OnFailed onFailed)
{
    Execute(AzureFunctions::UpgradeItemWithNextStateMethod, {{profileID}, instanceID}, onReply,
            onFailed);
}

}  // namespace vorn
