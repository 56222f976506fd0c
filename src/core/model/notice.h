#pragma once

#include <string>
#include <utility>
#include <variant>

#include "base/event.h"
#include "core/model/sfx_type.h"
#include "core/model/toasts.h"

namespace core {

/// A word to the player from a rule. Rules show and play nothing: the screen that asked hands the
/// notice to core::Tell at once, so the player reads and hears it the moment the rule answers.
struct Notice {
    /// A text of its own or one of the set texts; an empty text shows no toast.
    std::variant<std::string, InGameNotificationType> toast;
    SFXType sound = SFXType::None;
    /// Raised once the toast is up, to open the screen where the want is put right.
    base::Event<>* remedy = nullptr;
};

/// A rule's answer to whether the player may go on. A refusal says why, with the error sound.
struct [[nodiscard]] Verdict {
    bool allowed = true;
    Notice notice;

    static Verdict Allow(Notice notice = {}) { return {true, std::move(notice)}; }
    static Verdict Refuse(std::string text, base::Event<>* remedy = nullptr)
    {
        return {false, {std::move(text), SFXType::Error, remedy}};
    }
    static Verdict Refuse(InGameNotificationType toast) { return {false, {toast, SFXType::Error}}; }
};

}  // namespace core
