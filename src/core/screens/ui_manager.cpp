/*
 * Collects the ordinary and the network screens under its object into two maps by name when it is
 * bound, and answers later calls from them. Show and Hide run an action on the screen they find,
 * while the fetching methods return it for GetView and GetViewMp to cast.
 */
#include "core/screens/ui_manager.h"

#include "base/log.h"

namespace core {

REGISTER_COMPONENT(UIManager);

namespace {

template <class Screen>
using Registry = std::map<ViewNameType, engine::Ref<Screen>>;

template <class Screen>
void Register(Registry<Screen>& registry, const std::vector<engine::Ref<Screen>>& screens)
{
    for (const auto& screen : screens) {
        // The map keeps its existing entry, so a second screen of the same name is passed over
        // without a log line.
        if (!registry.emplace(screen->ViewName(), screen).second) continue;
        base::log::Debug("Am adaugat view-ul {}", screen->ViewName());
    }
}

// Null stands for a missing name. Nothing is logged here; the two helpers below do that.
template <class Screen>
Screen* Find(const Registry<Screen>& registry, ViewNameType name)
{
    const auto found = registry.find(name);
    return found == registry.end() ? nullptr : found->second.Get();
}

// Runs the action on the named screen, or logs the name and does nothing else.
template <class Screen, class Action>
void WithScreen(const Registry<Screen>& registry, ViewNameType name, Action action)
{
    if (Screen* screen = Find(registry, name)) return action(*screen);
    base::log::Error("<color=red>Eroare: </color>Nu exista view-ul {} in dictionar!", name);
}

// For callers that need the screen itself: they get null after the error is logged, and the cast
// in GetView passes that null on.
template <class Screen>
Screen* Expect(const Registry<Screen>& registry, ViewNameType name)
{
    Screen* screen = Find(registry, name);
    if (screen) return screen;
    base::log::Error("<color=red>Eroare: </color>Nu exista view-ul in dictionar!");
    base::log::Info("The missing view is {}", name);
    return nullptr;
}

}  // namespace

void UIManager::OnBound()
{
    // The lists must be filled before they are registered. Nothing else fills the maps, so a
    // screen added under the object afterwards can't be found by name.
    GetViewsInScene();
    Register(allViews, componenets);
    Register(allViewsNetwork, componenetsNetwork);
}

void UIManager::GetViewsInScene()
{
    componenets = Self().GetComponentsInChildren<ViewComponenet>();
    componenetsNetwork = Self().GetComponentsInChildren<ViewComponenetNetwork>();
}

void UIManager::Show(ViewNameType viewName, bool network)
{
    const auto show = [](auto& screen) { screen.Show(); };
    // The maps hold different screen types, so the choice is between two whole calls, and the
    // generic lambda serves both.
    network ? WithScreen(allViewsNetwork, viewName, show) : WithScreen(allViews, viewName, show);
}

void UIManager::Hide(ViewNameType viewName, bool network)
{
    const auto hide = [](auto& screen) { screen.Hide(); };
    network ? WithScreen(allViewsNetwork, viewName, hide) : WithScreen(allViews, viewName, hide);
}

void UIManager::Show(ViewNameType viewName, std::string_view animCategory, std::string_view anim)
{
    // Animations can be named only for ordinary screens; the network map is not searched.
    WithScreen(allViews, viewName, [&](auto& screen) { screen.Show(animCategory, anim); });
}

void UIManager::Hide(ViewNameType viewName, std::string_view animCategory, std::string_view anim)
{
    WithScreen(allViews, viewName, [&](auto& screen) { screen.Hide(animCategory, anim); });
}

ViewComponenet* UIManager::Fetch(ViewNameType viewName) const
{
    return Expect(allViews, viewName);
}

ViewComponenetNetwork* UIManager::FetchNetwork(ViewNameType viewName) const
{
    return Expect(allViewsNetwork, viewName);
}

UIManager& Views()
{
    // Needs a registry in the present scene. Code that may run without one tests
    // UIManager::Instance() first, as it can be null.
    return UIManager::Required();
}

}  // namespace core
