/*
 * Separates what the crafting module asks of the backend from how the calls are sent.
 * VornCraftingModule holds the interface pointer, and FabCrafting implements it on top of
 * FabExecuter, which supplies the sending. Every request takes the acting profile first, then the
 * id it concerns, then one handler for the reply and one for the failure, so an outcome arrives
 * through a handler and not as a return value.
 */
#pragma once

#include "vorn/core/fab_executer.h"
#include "vorn/core/records/crafting/functions.h"

namespace vorn {

/// The backend calls of the crafting module; each names one recipe or one owned instance.
class IFabCrafting {
public:
    // Asks by catalog id. The module only repackages the reply, and changes no cache for it.
    virtual void GetRecipeDependencyState(const std::string& profileID,
                                          const std::string& recipeItemID,
                                          Completion<FunctionGetRecipeDepencencyState> onReply,
                                          OnFailed onFailed) = 0;
    virtual void CraftItemFromRecipe(const std::string& profileID,
                                     const std::string& recipeInstanceID,
                                     Completion<FunctionCraftFromRecipeResult> onReply,
                                     OnFailed onFailed) = 0;
    // Shares its reply type with CraftItemFromRecipe, which lets the module handle both through
    // ReportCraft.
    virtual void CraftItemWithoutRecipe(const std::string& profileID,
                                        const std::string& recipeItemID,
                                        Completion<FunctionCraftFromRecipeResult> onReply,
                                        OnFailed onFailed) = 0;
    virtual void GetItemNextUpgradeState(const std::string& profileID,
                                         const std::string& instanceID,
                                         Completion<FunctionGetNextUpgradeStateResult> onReply,
                                         OnFailed onFailed) = 0;
    // The reply carries the upgraded instance together with what was spent, and the module updates
    // its caches from both.
    virtual void UpgradeItemWithNextState(const std::string& profileID,
                                          const std::string& instanceID,
                                          Completion<FunctionUpgradeItemResult> onReply,
                                          OnFailed onFailed) = 0;

protected:
    // Protected and not virtual: the module's pointer does not own the object and cannot delete
    // it.
    ~IFabCrafting() = default;
};

// Declares no fields of its own, so its methods share no state at this level.
class FabCrafting : public FabExecuter, public IFabCrafting {
public:
    void GetRecipeDependencyState(const std::string& profileID, const std::string& recipeItemID,
                                  Completion<FunctionGetRecipeDepencencyState> onReply,
                                  OnFailed onFailed) override;
    void CraftItemFromRecipe(const std::string& profileID, const std::string& recipeInstanceID,
                             Completion<FunctionCraftFromRecipeResult> onReply,
                             OnFailed onFailed) override;
    void CraftItemWithoutRecipe(const std::string& profileID, const std::string& recipeItemID,
                                Completion<FunctionCraftFromRecipeResult> onReply,
                                OnFailed onFailed) override;
    void GetItemNextUpgradeState(const std::string& profileID, const std::string& instanceID,
                                 Completion<FunctionGetNextUpgradeStateResult> onReply,
                                 OnFailed onFailed) override;
    void UpgradeItemWithNextState(const std::string& profileID, const std::string& instanceID,
                                  Completion<FunctionUpgradeItemResult> onReply,
                                  OnFailed onFailed) override;
};

}  // namespace vorn
