/*
 * Loads each scene and template that stands on its own, together with the templates its components
 * name, and expects no exception and no logged error. The list comes from scanning the QML
 * sources, so a new file is covered without being registered here.
 */
#include <regex>
#include <set>

#include "base/content.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/game_test.h"
#include "support/nested_templates.h"

namespace {

namespace fs = std::filesystem;

/// The resource paths of the QML files that no other file places: scenes and templates. The others
/// are loaded as parts of these.
std::vector<std::string> ScenesAndTemplates()
{
    // Captures a word before an opening brace, or before a dot and a lowercase letter: "Row {"
    // gives Row, and "Theme.color" gives Theme.
    const std::regex placement(R"((\w+)(\s*\{|\.[a-z]))");
    std::vector<fs::path> paths;
    std::set<std::string> placed;
    for (const char* name : {"scenes", "ui"}) {
        const fs::path folder = base::ContentFolder() / name;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != ".qml") continue;
            paths.push_back(entry.path().lexically_relative(folder).replace_extension());
            const std::string qml = base::ReadFile(entry.path()).value();
            for (std::sregex_iterator use(qml.begin(), qml.end(), placement), end; use != end;
                 ++use) {
                // A file that mentions its own name is not thereby placed by another.
                if ((*use)[1] != entry.path().stem().string()) placed.insert((*use)[1]);
            }
        }
    }
    // Filtered only after both folders are read, since a file may be placed by one that is scanned
    // later. "Shop/Row" goes when another file places Row, while a file directly in "scenes" or
    // "ui" stays even if it is placed.
    std::erase_if(paths, [&](const fs::path& path) {
        if (path == "Managers" || path.parent_path() == "Kit") return true;
        return path.has_parent_path() && placed.contains(path.filename());
    });
    return {paths.begin(), paths.end()};
}

void BindWithNestedTemplates(const engine::Template& recipe, const engine::Object& parent)
{
    const engine::Object object = recipe.Instantiate(parent);
    // Templates held in component fields are not instantiated by loading their owner, so each is
    // made here in turn, down to those that name no more.
    for (const engine::Template& nested : support::TemplatesOfComponents(object)) {
        BindWithNestedTemplates(nested, object);
    }
}

using ContentTest = support::GameTest;

TEST_F(ContentTest, EverySceneAndTemplateLoadsWithAllItsFieldsBound)
{
    const auto paths = ScenesAndTemplates();
    // Without this, an empty list would let the loop below pass with nothing tested.
    ASSERT_THAT(paths, testing::Contains("LoadingScreen"));
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const auto hidden = Instantiate("import QtQuick; Item { visible: false }");
        EXPECT_NO_THROW(BindWithNestedTemplates(engine::Template::Load(path), hidden));
        hidden.Destroy();
        // Errors are taken after the object is destroyed and frames have run, so those raised on
        // the way out count too.
        RunFrames();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

}  // namespace
