#pragma once

#include "core/abstract_singleton.h"

namespace race {

/// Posts messages to the record server for a developer, and can log what comes back.
class QuillbrookAPI : public core::AbstractSingleton<QuillbrookAPI> {
public:
    void API_SendPostRequest(const std::string& message);
    void API_SendPostRequest2(const std::string& message, std::string_view url);

    /// Posts a made-up record.
    void SendNumeVarsta();

    void ShowDebug(std::string_view text) const;

private:
    bool showDebug = false;

    SCENE_FIELDS(showDebug)
    SCENE_OPERATIONS(SendNumeVarsta)
};

}  // namespace race
