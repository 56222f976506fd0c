// The resources that give cars their looks: model templates, body materials and paint jobs.

#include "base/table.h"
#include "cars/model/definition/opponents_design.h"
#include "cars/model/types/car_type.h"
#include "engine/scene/assets.h"
#include "engine/scene/template.h"
#include "upgrades/model/material_data.h"

namespace forge {
namespace {

/// `path` is "NAME" or "CLASS/NAME"; a model looks the same in every class.
engine::Template ModelTemplate(std::string_view path)
{
    if (const size_t slash = path.find('/'); slash != std::string_view::npos) {
        // The class is checked and then dropped. An unknown one yields an empty template, even
        // before a known car name.
        if (!base::EnumFromName<cars::CarType>(path.substr(0, slash))) return {};
        path.remove_prefix(slash + 1);
    }
    // Checked before loading, so that a wrong name gives an empty template and not a car model
    // with a name that no car has.
    if (!base::EnumFromName<cars::CarName>(path)) return {};
    return engine::Template::Load("cars/CarModel").With("carName", std::string(path));
}

const base::Table& Materials()
{
    // Read on the first call and then kept for the rest of the run, so the material list and the
    // templates draw on the same rows.
    static const base::Table materials = base::LoadTable("data/car_art/materials.csv");
    return materials;
}

std::optional<upgrades::MaterialData> ReadMaterialData(std::string_view)
{
    upgrades::MaterialData data;
    for (const base::TableRow& row : Materials()) {
        const auto type = row.Get<cars::MaterialType>("material");
        // The row's index must equal its material's enum value: the first row holds value 0, the
        // second value 1. This keeps the list in step with the enum, so that a material's value is
        // also its position, and it turns away duplicates and gaps.
        if (static_cast<size_t>(type) != data.materialData.size())
            row.Fail("material", "is out of order");
        std::vector<std::string> properties = {"_Color", "_PearlColor"};
        // Keeps the first names of the list: 0 colours leave none, 1 leaves "_Color" and 2 leave
        // both. A pearl colour therefore can't come without a base colour.
        properties.resize(row.GetInRange("colours", 0, 2));
        data.materialData.push_back({type, row.Text("title"), row.Get<bool>("coins"), properties});
    }
    return data;
}

engine::Template MaterialTemplate(std::string_view name)
{
    for (const base::TableRow& row : Materials()) {
        if (row.Text("material") != name) continue;
        engine::Template material = engine::Template::Load("cars/CarMaterial");
        // These names serve both as columns of the table and as parameters of the template, so
        // renaming one means changing both. The same goes for the figures and the grain below.
        for (const char* color : {"_Color", "_PearlColor"}) {
            material = material.With(color, row.Get<base::Color>(color));
        }
        for (const char* figure : {"pearl", "metalness", "roughness", "clearCoat"}) {
            material = material.With(figure, row.Get<float>(figure));
        }
        return material.With("grain", row.Get<int>("grain"));
    }
    // Reached when no row has this name; the answer is then an empty template, as for an unknown
    // car.
    return {};
}

/// Empty for an empty cell.
std::string ColorText(const base::TableRow& row, std::string_view column)
{
    return row.Has(column) ? "#" + row.Get<base::Color>(column).RgbHex() : "";
}

::cars::CarDesign ReadDesign(const base::TableRow& row)
{
    // The arguments are told apart by position alone. An empty cell arrives as an empty string, so
    // the parts after it keep their places.
    auto design = cars::CarDesign::Painted(ColorText(row, "body"), ColorText(row, "brakes"),
                                           ColorText(row, "wheels"), ColorText(row, "trimOne"),
                                           ColorText(row, "trimTwo"));
    // The material and accent go into the first body entry, so Painted must have made at least
    // one.
    cars::CarDesignData& body = design.body.front();
    // The material is recorded both on the design and on its body, and the two have to agree.
    design.equippedMaterial = body.materialType = row.Get<cars::MaterialType>("material");
    if (row.Has("accent")) {
        // The colour and the property it belongs to are appended together, so that the two lists
        // grow in step. Without an accent, neither is touched.
        body.colors.push_back(ColorText(row, "accent"));
        body.properties.emplace_back("_PearlColor");
    }
    return design;
}

std::optional<cars::OpponentsDesign> ReadDesigns(std::string_view)
{
    cars::OpponentsDesign designs;
    for (const base::TableRow& row : base::LoadTable("data/car_art/designs.csv")) {
        // The first row for a car creates its list and later rows add to it in table order. A car
        // without a row has no entry at all.
        designs.opponetDesigns[row.Get<cars::CarName>("car")].push_back(ReadDesign(row));
    }
    return designs;
}

// ModelTemplate expects what follows this prefix, such as "NAME" or "CLASS/NAME", and
// MaterialTemplate likewise a bare material name.
const engine::TemplateProvider kModels("Cars/Model/", ModelTemplate);
const engine::TemplateProvider kMaterials("Cars/Materials/Edit/", MaterialTemplate);
const engine::AssetProvider<upgrades::MaterialData> kMaterialData("MaterialData", ReadMaterialData);
const engine::AssetProvider<cars::OpponentsDesign> kDesigns("OpponentsDesign", ReadDesigns);

}  // namespace
}  // namespace forge
