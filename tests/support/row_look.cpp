#include "support/row_look.h"

#include <QColor>
#include <QFont>
#include <QQuickItem>
#include <QUrl>
#include <array>

#include "engine/scene/component.h"
#include "engine/ui/load_area.h"

namespace support {
namespace {

/// The properties through which an item shows a record, as the kit names them.
constexpr std::array kLooks = {"visible", "opacity", "text",    "color",       "picture",
                               "source",  "name",    "checked", "selected",    "interactable",
                               "enabled", "fill",    "value",   "currentIndex"};

std::string Written(const QVariant& value)
{
    if (value.typeId() == QMetaType::QColor) {
        return value.value<QColor>().name(QColor::HexArgb).toStdString();
    }
    if (value.typeId() == QMetaType::QUrl) return value.toUrl().toString().toStdString();
    if (value.typeId() == QMetaType::QFont) {
        const QFont font = value.value<QFont>();
        return (font.bold() ? "bold " : "") + std::to_string(font.weight());
    }
    return value.toString().toStdString();
}

void Collect(const QQuickItem& item, const std::string& place,
             std::map<std::string, std::string>& looks)
{
    // Of a hidden item the player sees only that it is hidden.
    if (!item.isVisible()) {
        looks[place + " visible"] = "false";
        return;
    }
    for (const char* name : kLooks) {
        const QVariant value = item.property(name);
        if (value.isValid()) looks[place + ' ' + name] = Written(value);
    }
    const QVariant font = item.property("font");
    if (font.isValid()) looks[place + " font"] = Written(font);
    int index = 0;
    for (const QQuickItem* child : item.childItems()) {
        Collect(*child, place + '/' + std::to_string(index++), looks);
    }
}

/// The list's name, after those of the two nearest named items around it.
std::string NameOf(const engine::Object& list)
{
    std::vector<std::string> names;
    for (engine::Object item = list; item && names.size() < 3; item = item.Parent()) {
        if (const std::string name = item.Name(); !name.empty()) names.insert(names.begin(), name);
    }
    return fmt::format("{}", fmt::join(names, " > "));
}

/// A row that the player has chosen differs from a new one by more than its record: the choice
/// belongs to the view, and what the row shows of it too.
bool IsChosen(const engine::Object& row)
{
    return std::ranges::any_of(std::array{"checked", "selected"}, [&](const char* property) {
        return row.Has(property) && row.Get<bool>(property);
    });
}

/// One look at every shown row of every pooled list that is switched on.
std::vector<std::string> CompareShownRows(Driver& driver)
{
    struct Drawn {
        std::string place;
        engine::Object shown;
        engine::Object fresh;
    };
    std::vector<Drawn> drawn;
    std::vector<std::string> faults;
    for (const auto& list : engine::FindComponents<vorn::PooledList>()) {
        if (!list->Self().ActiveInHierarchy()) continue;
        const std::vector<engine::Object>& rows = list->PoolItems();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (!rows[row].ActiveInHierarchy() || IsChosen(rows[row])) continue;
            const std::string place = fmt::format("{} row {}", NameOf(list->Self()), row + 1);
            const engine::Object fresh =
                list->DrawAnew(rows[row], engine::scenes::PersistentRoot());
            if (!fresh) faults.push_back(place + ": shows no record of its list");
            if (fresh) drawn.push_back({place, rows[row], fresh});
        }
    }
    if (drawn.empty()) return faults;
    driver.RunFrames();
    for (const Drawn& each : drawn) {
        if (each.shown.ActiveInHierarchy()) {
            for (const std::string& difference : LookDifferences(each.shown, each.fresh)) {
                faults.push_back(each.place + ": " + difference);
            }
        }
        each.fresh.Destroy();
    }
    return faults;
}

}  // namespace

std::map<std::string, std::string> LookOf(const engine::Object& item)
{
    std::map<std::string, std::string> looks;
    if (const auto* root = qobject_cast<const QQuickItem*>(item.Native())) {
        Collect(*root, "0", looks);
    }
    return looks;
}

std::vector<std::string> LookDifferences(const engine::Object& reused, const engine::Object& fresh)
{
    const auto before = LookOf(reused);
    const auto after = LookOf(fresh);
    // A spare item that one row keeps hidden looks the same as none.
    const auto spare = [](const std::string& key, const std::string& value) {
        return value == "false" && key.ends_with(" visible");
    };
    // Where one row hides an item that the other shows, that it is hidden is the one difference:
    // nothing inside it counts.
    const auto hidden = [](const std::map<std::string, std::string>& looks,
                           const std::string& key) {
        const std::string place = key.substr(0, key.find(' '));
        if (key == place + " visible") return false;
        for (std::size_t end = 0; end != std::string::npos;) {
            end = place.find('/', end + 1);
            const auto found = looks.find(place.substr(0, end) + " visible");
            if (found != looks.end() && found->second == "false") return true;
        }
        return false;
    };
    std::vector<std::string> differences;
    for (const auto& [key, value] : after) {
        const auto found = before.find(key);
        if (found == before.end() && (spare(key, value) || hidden(before, key))) continue;
        const std::string seen = found == before.end() ? "(none)" : found->second;
        if (seen != value) differences.push_back(key + ": " + seen + " | " + value);
    }
    for (const auto& [key, value] : before) {
        if (!after.contains(key) && !spare(key, value) && !hidden(after, key))
            differences.push_back(key + ": " + value + " | (none)");
    }
    return differences;
}

std::vector<std::string> ShownRowFaults(Driver& driver)
{
    const std::vector<std::string> first = CompareShownRows(driver);
    if (first.empty()) return first;
    // A reply that lands meanwhile may change a record after its new row was drawn.
    std::vector<std::string> lasting = CompareShownRows(driver);
    std::erase_if(lasting, [&](const std::string& fault) {
        return std::ranges::find(first, fault) == first.end();
    });
    return lasting;
}

std::vector<std::string> EmptyListFaults()
{
    std::vector<std::string> faults;
    for (const auto& list : engine::FindComponents<vorn::PooledList>()) {
        const engine::Object& view = list->Self();
        if (!view.ActiveInHierarchy() || !view.Has("showsEmpty") || !view.Get<bool>("showsEmpty"))
            continue;
        if (const std::size_t count = list->RecordCount(); count > 0)
            faults.push_back(fmt::format("{}: {} records", NameOf(view), count));
    }
    return faults;
}

namespace {

void CollectWaiting(const engine::Object& item, std::vector<std::string>& waiting)
{
    if (!item.ActiveSelf()) return;
    if (item.As<ui::LoadArea>().CanLoad() && item.As<ui::LoadArea>().IsWaiting())
        waiting.push_back(NameOf(item));
    for (const engine::Object& child : item.Children())
        CollectWaiting(child, waiting);
}

}  // namespace

std::vector<std::string> WaitingAreas()
{
    std::vector<std::string> waiting;
    CollectWaiting(engine::StageRoot(), waiting);
    return waiting;
}

}  // namespace support
