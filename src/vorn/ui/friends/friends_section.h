#pragma once

#include <optional>
#include <string>

#include "base/callback.h"
#include "base/enum_names.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "vorn/core/records/friends/results.h"
#include "vorn/ui/popups/popup_viewer.h"
#include "vorn/ui/scroll/preload_scroller.h"

namespace vorn {

NAMED_ENUM(FriendsTabTitle, FRIENDS, REQUESTED, ONLINE);

/// The pooled list of profiles of the friends views.
class FriendsListScroller : public PreloadScroller<ProfileEntity> {
    float DeltaToPreload() const override { return 0.7f; }
};

/// One list of the friends screens: friends, requests or the friends online. A screen that embeds
/// it shows it, reloads it and clears it through Display, Clean and Hide.
class FriendsSection : public engine::Component {
public:
    virtual FriendsTabTitle TabTitle() const = 0;
    /// Asks for the list afresh and shows it.
    virtual void Display() = 0;
    void Clean() { scroller->HideAll(); }
    void Hide() { Self().SetActive(false); }
    /// What opening a chat with a friend of the list does, with the friend's profile id.
    void SetChatAction(base::Callback<const std::string&> action)
    {
        SelectChatAction = std::move(action);
    }
    /// How a failed read is told, in place of the error popup: a screen of the game tells it in
    /// its own way and marks the list failed.
    void SetLoadErrorAction(LoadErrorAction action) { loadErrorAction = std::move(action); }

protected:
    /// The handler for the answer of a new read. The list waits for it in the place of its rows,
    /// unless `refresh`: a reload after an event keeps showing the list until the answer comes.
    template <class... Handler>
    auto Read(bool refresh, Handler&&... handler)
    {
        if (!refresh) scroller->Area().Loading();
        return Requests().Next(std::forward<Handler>(handler)...);
    }
    /// Shows the friends that an answer brought, or its error with the failed line.
    void Spawn(const VornGetFriendsResult& result);

    engine::Template rowTemplate;
    engine::Ref<FriendsListScroller> scroller;
    base::Callback<const std::string&> SelectChatAction;

private:
    LoadErrorAction loadErrorAction;

    SCENE_FIELDS(rowTemplate, scroller)
};

/// The player's friends. It reloads when a request is declined, also one of another view.
class FriendsView : public FriendsSection {
public:
    FriendsTabTitle TabTitle() const override { return FriendsTabTitle::FRIENDS; }
    void Display() override { Load(false); }

protected:
    void OnEnable() override;
    virtual void OnFriendsGet(const VornGetFriendsResult& result);

private:
    void Load(bool refresh);
};

/// The friends who are online now.
class OnlineFriendsView : public FriendsView {
public:
    FriendsTabTitle TabTitle() const override { return FriendsTabTitle::ONLINE; }

private:
    void OnFriendsGet(const VornGetFriendsResult& result) override;
};

/// The players whose friend requests wait for this one.
class RequestedView : public FriendsSection {
public:
    FriendsTabTitle TabTitle() const override { return FriendsTabTitle::REQUESTED; }
    void Display() override { Load(false); }

private:
    void OnEnable() override;
    void Load(bool refresh);
};

}  // namespace vorn
