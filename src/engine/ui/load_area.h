#pragma once

#include <utility>

#include "base/request_scope.h"
#include "engine/scene/object.h"

namespace ui {

/// What the content of a view that reads from the server has come to.
enum class LoadState {
    Waiting,  ///< The first answer for what is shown now is on its way.
    Shown,    ///< An answer came and the content shows it.
    Empty,    ///< An answer came and said that there is nothing.
    Failed,   ///< The read failed: the content's place says that it could not be loaded.
};

/// The place of a view's content that is read from the server: a ScrollView, ScrollArea or
/// LoadArea. Waiting, it shows the kit's waiting sign in place of the content, and hides the
/// content with the controls in it; failed, a short line that the content could not be loaded.
/// The empty text shows only once an answer has said so, so a list that has not heard from the
/// server never tells the player that there is nothing.
///
///     friends.GetFriends(std::nullopt, list.Read(Requests(), this, &FriendsView::OnFriendsGet));
///     void FriendsView::OnFriendsGet(const VornGetFriendsResult& result)
///     {
///         if (!result.IsSuccess) return vorn::PopupViewer().ShowLoadError(list, result.Error);
///         scroller->Spawn(rowTemplate, result.Friends);   // a pooled list marks itself answered
///     }
///
/// An area on which nobody calls these stays as lists were before: its empty text shows whenever
/// it holds nothing.
class LoadArea : public engine::Object {
public:
    using Object::Object;

    void Loading() const { SetState(LoadState::Waiting); }
    void Shown() const { SetState(LoadState::Shown); }
    void Empty() const { SetState(LoadState::Empty); }
    void Failed() const { SetState(LoadState::Failed); }
    /// Shown or Empty, by what the answer holds.
    void Answered(bool empty) const { SetState(empty ? LoadState::Empty : LoadState::Shown); }

    /// Whether this item has a load state at all; a handle on another item does nothing.
    bool CanLoad() const;
    /// The state that a window set last; Shown for an area that never was set.
    LoadState State() const;
    bool IsWaiting() const { return State() == LoadState::Waiting; }

    /// Begins a read whose answer fills this area: the area waits, and the handler is the current
    /// request's of `requests` (base::RequestScope::Next). So the answer to a read that another one
    /// has overtaken (another tab, a reload) or that the view dropped on closing sets no state.
    template <class... Handler>
    auto Read(base::RequestScope& requests, Handler&&... handler) const
    {
        Loading();
        return requests.Next(std::forward<Handler>(handler)...);
    }

private:
    void SetState(LoadState state) const;
};

}  // namespace ui
