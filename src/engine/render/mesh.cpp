/*
 * Reads and swaps the materials in a model's `materials` list, and clears away loaded copies that
 * fall out of use. Load marks the copies that it makes; SetMaterial makes a marked one a child of
 * the mesh, and by mark and parent knows which replaced ones it may destroy. Materials that the
 * scene declares are never destroyed here.
 */
#include "engine/render/mesh.h"

#include <QQmlListReference>

#include "base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/detail/hierarchy.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

/// Marks the copies made by Material::Load, as against the materials that a scene declares.
constexpr const char* kLoadedMark = "loadedCopy";

bool IsLoadedCopy(const QObject* material)
{
    return material && material->property(kLoadedMark).toBool();
}

QObjectList SlotsOf(const Mesh& mesh)
{
    const QQmlListReference list(mesh.Native(), "materials");
    QObjectList materials;
    for (qsizetype slot = 0; slot < list.count(); ++slot)
        materials.append(list.at(slot));
    return materials;
}

bool CheckSlot(const Mesh& mesh, int slot)
{
    if (slot >= 0 && slot < mesh.SlotCount()) return true;
    // An empty handle has no slots either, but fails without a message.
    if (mesh) base::log::Error("{}: no material slot {}", detail::PlaceOf(mesh.Native()), slot);
    return false;
}

}  // namespace

Material Material::Load(std::string_view path)
{
    const Template recipe = Template::Find(path);
    if (!recipe) return {};
    const auto material = recipe.Instantiate(StageRoot()).As<Material>();
    material.Native()->setProperty(kLoadedMark, true);
    return material;
}

int Mesh::SlotCount() const
{
    return int(SlotsOf(*this).size());
}

Material Mesh::MaterialAt(int slot) const
{
    return CheckSlot(*this, slot) ? Material(SlotsOf(*this).at(slot)) : Material();
}

void Mesh::SetMaterial(int slot, const Material& material) const
{
    if (!material || !CheckSlot(*this, slot)) return;
    if (IsLoadedCopy(material.Native())) material.SetParent(*this);

    // The change is made in a copy of the list, which then refills the emptied original in the
    // same order, so the other slots keep their materials.
    QObjectList materials = SlotsOf(*this);
    QObject* replaced = std::exchange(materials[slot], material.Native());
    const QQmlListReference list(Native(), "materials");
    list.clear();
    for (QObject* each : materials)
        list.append(each);

    // A copy may sit in several slots, or be put back where it already was, so it goes only when
    // no slot holds it any more.
    const bool ownedHere = IsLoadedCopy(replaced) && replaced->parent() == Native();
    if (ownedHere && !materials.contains(replaced)) Object(replaced).Destroy();
}

}  // namespace engine
