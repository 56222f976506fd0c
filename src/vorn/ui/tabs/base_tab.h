#pragma once

#include <string>
#include <utility>

#include "base/callback.h"
#include "base/enum_names.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace vorn {

/// One toggle of a tab bar, carrying the value of its section (usually an enumeration value). It
/// lives on the toggle, and reports its value each time it is switched on.
template <class T>
class BaseTab : public engine::Component {
public:
    const T& TabObject() const { return tabObject; }
    /// Also captions the tab with the value's name.
    void SetTabObject(T value)
    {
        tabObject = std::move(value);
        Title().SetText(TitleOf(tabObject));
    }

    const base::Callback<const T&>& SelectAction() const { return selectAction; }
    void SetSelectAction(base::Callback<const T&> action) { selectAction = std::move(action); }

    ui::Toggle Toggle() const { return Self().template As<ui::Toggle>(); }
    ui::Text Title() const { return Self().template As<ui::Text>(); }

protected:
    /// An enumeration value's name, with spaces for its underscores.
    virtual std::string TitleOf(const T& value) const
    {
        if constexpr (base::NamedEnum<T>) {
            std::string name(base::EnumName(value));
            std::ranges::replace(name, '_', ' ');
            return name;
        } else {
            return std::string(value);
        }
    }

    void OnBound() override
    {
        Toggle().OnValueChanged().Add({this, [this](bool on) {
                                           if (on) selectAction(tabObject);
                                       }});
    }

private:
    T tabObject{};
    base::Callback<const T&> selectAction;
};

}  // namespace vorn
