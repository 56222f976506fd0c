#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "vorn/core/config/window_templates.h"

namespace vorn {

/// Put on a scene's canvas to have the package's windows made under it.
class CanvasRoot : public engine::Component {};

/// The package's window manager. It keeps one live copy of each window template: made on the
/// first request, brought to the front and shown again on later ones, and only ever hidden, so a
/// window keeps its state until it is shown again. A window closes itself by switching its own
/// object off. The manager lives with the scene in which it was first asked for.
class UIView : public engine::Component {
public:
    static constexpr char InstanceName[] = "UIView(Object)";
    static constexpr char CanvasPath[] = "UI/CanvasMain";

    /// Made on first use, under the current scene.
    static UIView& Instance();

    /// The live copy of the template, switched on and in front of the other windows. A template
    /// that does not exist is a base::ContentError.
    static engine::Object ShowWindow(const TemplatePath& window);
    template <class T>
    static engine::Ref<T> ShowWindow(const TemplatePath& window)
    {
        return ShowWindow(window).GetComponent<T>();
    }
    static void HideWindow(const TemplatePath& window);
    static void HideAll();
    /// The live copy if one was ever made; makes and shows nothing.
    static engine::Object GetInstance(const TemplatePath& window);
    template <class T>
    static engine::Ref<T> GetInstance(const TemplatePath& window)
    {
        const engine::Object copy = GetInstance(window);
        return copy ? copy.GetComponent<T>() : engine::Ref<T>();
    }
    static engine::Object RootCanvas() { return Instance().RootWindow(); }

    engine::Object ShowOrCreateWindows(const TemplatePath& id);
    void HideWindowById(const TemplatePath& id);
    void HideAllWindows();
    engine::Object GetInstanceById(const TemplatePath& id) const;
    /// The parent of every live copy: the scene's `CanvasRoot`, or else a copy of the canvas
    /// template.
    engine::Object RootWindow();

private:
    // Keyed by the template's resource path, which names a template for the life of the process.
    std::map<std::string, engine::Object, std::less<>> WindowsDictionary;
    engine::Object rootWindow;
};

}  // namespace vorn
