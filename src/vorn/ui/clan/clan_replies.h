#pragma once

#include <functional>

#include "vorn/core/completion.h"
#include "vorn/core/records/common/results.h"
#include "vorn/ui/popups/popup_viewer.h"

namespace vorn {

/// A completion that shows a failure in the error popup and hands a success on.
template <class Result>
Completion<Result> ShowingErrors(const base::Owner* owner,
                                 std::function<void(const Result&)> onSuccess = nullptr)
{
    return {owner, [onSuccess = std::move(onSuccess)](const Result& result) {
                if (!result.IsSuccess) return PopupViewer().ShowFabError(*result.Error);
                if (onSuccess) onSuccess(result);
            }};
}

/// Answers a request in a simple popup: "Success" and its text, whose OK runs `onOk`, or the error
/// popup.
inline void ShowAnswer(const VornBaseResult& result, std::string successText,
                       base::Callback<> onOk = nullptr)
{
    if (!result.IsSuccess) return PopupViewer().ShowFabError(*result.Error);
    PopupViewer().ShowSimplePopup({"Success", std::move(successText), std::move(onOk)});
}

}  // namespace vorn
