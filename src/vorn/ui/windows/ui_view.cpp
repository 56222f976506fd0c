/*
 * Static calls go to one manager object, made on demand, which maps each template path to its
 * window. Showing a window reuses the mapped object if it is still alive, and otherwise
 * instantiates the template under the canvas. Hiding only switches objects off, so the map keeps
 * its entries.
 */
#include "vorn/ui/windows/ui_view.h"

#include "base/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "vorn/core/config/window_templates.h"

namespace vorn {
namespace {

// Tests false before the first use and once its object is gone, and Instance then makes a new
// manager with an empty map.
engine::Ref<UIView> instance;

void BringToFront(const engine::Object& window)
{
    // The child count is one past the last index: among three windows, this asks for index 3,
    // behind which no sibling can stand.
    window.SetSiblingIndex(static_cast<int>(window.Parent().Children().size()));
}

}  // namespace

REGISTER_COMPONENT(CanvasRoot);
REGISTER_COMPONENT(UIView);

UIView& UIView::Instance()
{
    if (!instance) {
        instance = engine::Template::FromText("import QtQuick; Item {}")
                       .With("objectName", std::string(InstanceName))
                       .Instantiate(engine::scenes::Root())
                       .AddComponent<UIView>();
    }
    return *instance;
}

engine::Object UIView::ShowWindow(const TemplatePath& window)
{
    return Instance().ShowOrCreateWindows(window);
}

void UIView::HideWindow(const TemplatePath& window)
{
    Instance().HideWindowById(window);
}

void UIView::HideAll()
{
    Instance().HideAllWindows();
}

engine::Object UIView::GetInstance(const TemplatePath& window)
{
    return Instance().GetInstanceById(window);
}

engine::Object UIView::ShowOrCreateWindows(const TemplatePath& id)
{
    if (const auto known = WindowsDictionary.find(id); known != WindowsDictionary.end()) {
        if (known->second) {
            BringToFront(known->second);
            known->second.SetActive(true);
            return known->second;
        }
        WindowsDictionary.erase(known);  // Its canvas went with the objects of another owner.
    }
    const engine::Object copy = engine::Template::Load(id).Instantiate(RootWindow());
    WindowsDictionary.emplace(id, copy);
    BringToFront(copy);
    return copy;
}

void UIView::HideWindowById(const TemplatePath& id)
{
    const auto known = WindowsDictionary.find(id);
    if (known == WindowsDictionary.end()) {
        base::log::Debug("Window not found");
        return;
    }
    // An entry can outlast its window, and then there is nothing to hide.
    if (known->second) known->second.SetActive(false);
}

void UIView::HideAllWindows()
{
    // HideWindowById only looks entries up and never erases them, so the map can be walked
    // meanwhile.
    for (const auto& [id, window] : WindowsDictionary)
        HideWindowById(id);
}

engine::Object UIView::GetInstanceById(const TemplatePath& id) const
{
    const auto known = WindowsDictionary.find(id);
    return known == WindowsDictionary.end() ? engine::Object() : known->second;
}

engine::Object UIView::RootWindow()
{
    // The canvas is kept until it is destroyed; after that the search below starts again.
    if (rootWindow) return rootWindow;
    const auto canvases = engine::FindComponents<CanvasRoot>();
    if (!canvases.empty()) {
        rootWindow = canvases.front()->Self();
        return rootWindow;
    }
    // A canvas at the fixed path takes precedence, and the configured one is loaded only when
    // there is none.
    engine::Template canvas = engine::Template::Find(CanvasPath);
    if (!canvas) canvas = engine::Template::Load(VornScriptable::Get<CommonTemplates>().Canvas);
    rootWindow = canvas.Instantiate(engine::scenes::Root());
    return rootWindow;
}

}  // namespace vorn
