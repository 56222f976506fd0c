#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "core/abstract_singleton.h"
#include "core/screens/view_componenet.h"
#include "core/screens/view_componenet_network.h"

namespace core {

/// A scene's screens by name: all that lie under its object when the scene is made. The first
/// screen of each name wins. Asking for a name that is not there logs an error.
class UIManager : public AbstractSingleton<UIManager> {
public:
    void Show(ViewNameType viewName, bool network = false);
    void Hide(ViewNameType viewName, bool network = false);
    void Show(ViewNameType viewName, std::string_view animCategory, std::string_view anim);
    void Hide(ViewNameType viewName, std::string_view animCategory, std::string_view anim);

    /// Empty, without an error, when the screen is of another class.
    template <std::derived_from<ViewComponenet> T = ViewComponenet>
    engine::Ref<T> GetView(ViewNameType viewName) const
    {
        return dynamic_cast<T*>(Fetch(viewName));
    }

    template <std::derived_from<ViewComponenetNetwork> T = ViewComponenetNetwork>
    engine::Ref<T> GetViewMp(ViewNameType viewName) const
    {
        return dynamic_cast<T*>(FetchNetwork(viewName));
    }

    /// For code that also runs in scenes without that screen.
    bool HasView(ViewNameType viewName) const { return allViews.contains(viewName); }

private:
    int Order() const override { return -1; }
    void OnBound() override;
    void GetViewsInScene();
    ViewComponenet* Fetch(ViewNameType viewName) const;
    ViewComponenetNetwork* FetchNetwork(ViewNameType viewName) const;

    std::vector<engine::Ref<ViewComponenet>> componenets;
    std::vector<engine::Ref<ViewComponenetNetwork>> componenetsNetwork;
    std::map<ViewNameType, engine::Ref<ViewComponenet>> allViews;
    std::map<ViewNameType, engine::Ref<ViewComponenetNetwork>> allViewsNetwork;
};

/// The screen registry of the present scene.
UIManager& Views();

}  // namespace core
