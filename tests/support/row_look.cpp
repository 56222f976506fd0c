#include "support/row_look.h"

#include <QColor>
#include <QFont>
#include <QQuickItem>
#include <QUrl>
#include <array>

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
    std::vector<std::string> differences;
    for (const auto& [key, value] : after) {
        const auto found = before.find(key);
        if (found == before.end() && spare(key, value)) continue;
        const std::string seen = found == before.end() ? "(none)" : found->second;
        if (seen != value) differences.push_back(key + ": " + seen + " | " + value);
    }
    for (const auto& [key, value] : before) {
        if (!after.contains(key) && !spare(key, value))
            differences.push_back(key + ": " + value + " | (none)");
    }
    return differences;
}

}  // namespace support
