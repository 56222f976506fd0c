/*
 * Builds a Screens item from layout text and runs frames before a test looks at it. Build must
 * come first, since Get and TextOf search below the root that it sets.
 */
#pragma once

#include <string>

#include "core/screens/ui_manager.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace core {

/// A screen registry around a few lines of layout.
class ScreensFixture : public support::GameTest {
protected:
    void Build(const std::string& items)
    {
        root = Instantiate("import QtQuick\nimport Kit\nimport core\nScreens {\n" + items + "\n}");
        RunFrames();
    }

    template <class T>
    T& Get(std::string_view id) const
    {
        return *root.Find(id).GetComponent<T>();
    }

    std::string TextOf(std::string_view id) const { return root.Find(id).As<ui::Text>().GetText(); }

    engine::Object root;
};

}  // namespace core
