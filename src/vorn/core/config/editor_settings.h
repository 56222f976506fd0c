/*
 * Declares small assets of plain values, each loaded through VornScriptable::Get from the place
 * its ResourcePath names. RECORD_FIELDS names every field of its struct again, so a new field has
 * to be added in both places.
 */
#pragma once

#include <string>

#include "base/record.h"
#include "vorn/core/config/vorn_scriptable.h"

/// The settings of authoring tools. The game never reads them.
namespace vorn {

/// The colours of the authoring windows.
struct EditorData : VornScriptable {
    static constexpr char ResourcePath[] = "Scriptable/Core/EditorData";

    // AssetColor throws base::JsonError on text that is no colour, so a misspelt entry does not
    // quietly become a default.
    AssetColor AddColor, AddPrizeColor, RemoveColor, SaveColor, EditColor, DuplicateColor;
    AssetColor EventColor, StartColor, StopColor, ExecuteColor, ConfigureColor;
    AssetColor RecipeTarget, RecipeContent, RecipePrice, RecipeCustomData, UpgradeTitle;
    AssetColor StoreEnabledTitle, StoreDisabledTitle, StoreContent;
    AssetColor BattlePassInfoTitle, BattlePassConfigTitle, BattlePassLevelTitle;
    AssetColor BattlePassExtraLevelTitle, TicketTitle, TicketContent;
    AssetColor NotificationTitle, NotificationExtend, ProfileEventBackground;

    RECORD_FIELDS(AddColor, AddPrizeColor, RemoveColor, SaveColor, EditColor, DuplicateColor,
                  EventColor, StartColor, StopColor, ExecuteColor, ConfigureColor, RecipeTarget,
                  RecipeContent, RecipePrice, RecipeCustomData, UpgradeTitle, StoreEnabledTitle,
                  StoreDisabledTitle, StoreContent, BattlePassInfoTitle, BattlePassConfigTitle,
                  BattlePassLevelTitle, BattlePassExtraLevelTitle, TicketTitle, TicketContent,
                  NotificationTitle, NotificationExtend, ProfileEventBackground)
};

struct ExamplesConfig : VornScriptable {
    static constexpr char ResourcePath[] = "Scriptable/Core/ExamplesConfig";

    SpritePath DefaultClanAvatar;

    RECORD_FIELDS(DefaultClanAvatar)
};

struct BackendData : VornScriptable {
    static constexpr char ResourcePath[] = "Scriptable/Core/BackendData";

    bool EnableCustomCloudScript = false;

    RECORD_FIELDS(EnableCustomCloudScript)
};

/// Where the project of the cloud functions lies.
struct BackendConfigData : ExternalData {
    static constexpr char ResourcePath[] = "BackendConfigData";
    // A suffix for the path of a folder, hence the leading slash: appended to "/work/game" it
    // leads to "/work/VornAzureFunctionsProject", beside that folder.
    static constexpr char DefaultAzureProjectPath[] = "/../VornAzureFunctionsProject";

    std::string ExternalClassToRegisterAzureFunction;
    std::string AzureProjectPath;

    // An empty AzureProjectPath, which is also its initial value, selects the default. Other text
    // is returned as it stands, with no check that the folder exists, and a caller must be ready
    // for either form.
    std::string GetAzureProjectPath() const
    {
        return AzureProjectPath.empty() ? DefaultAzureProjectPath : AzureProjectPath;
    }

    RECORD_FIELDS(ExternalClassToRegisterAzureFunction, AzureProjectPath)
};

}  // namespace vorn
