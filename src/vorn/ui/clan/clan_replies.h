#pragma once

#include <functional>

#include "vorn/core/completion.h"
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

/// A completion that answers with a simple popup: "Success" and its text, or "Error" and the
/// backend's message.
template <class Result>
Completion<Result> AnsweringInPopup(const base::Owner* owner, std::string successText,
                                    std::function<void(const Result&)> onSuccess = nullptr,
                                    base::Callback<> onOk = nullptr)
{
    return {owner, [successText = std::move(successText), onSuccess = std::move(onSuccess),
                    onOk = std::move(onOk)](const Result& result) {
                if (!result.IsSuccess) {
                    return PopupViewer().ShowSimplePopup({"Error", result.Error->Message});
                }
                if (onSuccess) onSuccess(result);
                PopupViewer().ShowSimplePopup({"Success", successText, onOk});
            }};
}

}  // namespace vorn
