/*
 * Expands the content tables into a flat list of pictures, each a path, a stack of layers and a
 * palette. PictureCatalogue hands one vector to five functions in turn, and each appends its own
 * family. They parse table cells with ParseLayers and ParsePalette, and build the pictures through
 * Framed or FromRow or, for emoji, directly. Nothing is drawn here: the layers only name pieces,
 * which are looked up when a picture is composed.
 */
#include "forge/art/pictures/catalogue.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/content.h"
#include "base/table.h"

namespace forge {
namespace {

using Pictures = std::vector<Picture>;

constexpr float kCentre = kPieceSize / 2.0f;
constexpr int kEmojiFrames = 24;

NAMED_ENUM(Motion, Still, Bob, Rock, Shake, Pulse, Spin);

// Keeps the order of the groups, so the first one ends up at the back of the picture.
Layers Stack(std::initializer_list<Layers> groups)
{
    Layers layers;
    for (const Layers& group : groups) {
        layers.insert(layers.end(), group.begin(), group.end());
    }
    return layers;
}

/// The row's "under" layers, then the subject, then its "over" layers, in the row's colours.
Picture Framed(std::string path, const base::TableRow& frame, const Layers& subject)
{
    return {std::move(path),
            Stack({ParseLayers(frame.Text("under")), subject, ParseLayers(frame.Text("over"))}),
            ParsePalette(frame.Text("colours"))};
}

// The row's own colours win over `defaults`, which only fill in names that the row leaves out.
Picture FromRow(std::string path, const base::TableRow& row, const Palette& defaults = {})
{
    return {std::move(path), ParseLayers(row.Text("layers")),
            Merge(ParsePalette(row.Text("colours")), defaults)};
}

void AddListed(Pictures& pictures)
{
    // A folder is walked in no particular order, so these pictures come in none either.
    for (const auto& table :
         std::filesystem::directory_iterator(base::ContentFolder() / "art/pictures")) {
        for (const auto& row :
             base::LoadTable("art/pictures/" + table.path().filename().string())) {
            Picture& picture = pictures.emplace_back(FromRow(row.Text("path"), row));
            picture.width = row.GetOr("width", kPieceSize);
            picture.height = row.GetOr("height", kPieceSize);
        }
    }
}

void AddParts(Pictures& pictures)
{
    const base::Table stages = base::LoadTable("art/part_stages.csv");
    for (const auto& part : base::LoadTable("art/parts.csv")) {
        // The last drawing also serves the stages after it.
        const auto drawings = part.Get<std::vector<std::string>>("drawings");
        for (size_t stage = 0; stage < stages.size(); ++stage) {
            // With two drawings and four stages, the stages use drawings 0, 1, 1 and 1. An empty
            // list makes at() throw.
            const Layer drawing{drawings.at(std::min(stage, drawings.size() - 1)),
                                Placement(kCentre, kCentre - 10, 0.92f, 0),
                                {}};
            pictures.push_back(Framed(fmt::format("Parts/{}/{}", part.Text("part"), stage),
                                      stages[stage], {drawing}));
        }
    }
}

void AddRanks(Pictures& pictures)
{
    const base::Table grades = base::LoadTable("art/rank_grades.csv");
    // Counts on across the tiers: with three grades to a tier, the second tier starts at rank 4.
    int rank = 0;
    for (const auto& tier : base::LoadTable("art/rank_tiers.csv")) {
        for (const auto& grade : grades) {
            ++rank;
            // The number reaches the piece as the text `label`, through the layer's own palette,
            // and lies above the grade's layers.
            const Layer number{"rank-number", "", {{"label", std::to_string(rank)}}};
            pictures.push_back(Framed(fmt::format("RankIcons/{}", rank), tier,
                                      Stack({ParseLayers(grade.Text("layers")), {number}})));
        }
    }
}

/// Each career opponent by its index in the team, and the first to bear each name by that name.
void AddRivals(Pictures& pictures)
{
    const base::Table rivals = base::LoadTable("art/rivals.csv");
    const base::Table crewLooks = base::LoadTable("art/rival_crew.csv");
    for (const auto& teamRow : base::LoadTable("art/rival_teams.csv")) {
        const int team = teamRow.Get<int>("team");
        const Palette colours = ParsePalette(teamRow.Text("colours"));
        const auto add = [&](std::string path, const base::TableRow& look) {
            pictures.push_back(FromRow(std::move(path), look, colours));
        };

        add(fmt::format("{}/{}", team, teamRow.Text("crewName")), crewLooks.at(0));
        size_t crewCount = 0;
        for (int opponent = 0; opponent < teamRow.Get<int>("opponents"); ++opponent) {
            const auto rival = std::ranges::find_if(rivals, [&](const base::TableRow& row) {
                return row.Get<int>("team") == team && row.Get<int>("opponent") == opponent;
            });
            // An opponent without a row of its own counts as crew and gets a picture by index
            // only.
            const bool isCrew = rival == rivals.end();
            // Crew looks are dealt out in turn: with three looks, the fourth crew member gets the
            // first again. The count restarts for each team.
            add(fmt::format("Opponents/{}/{}", team, opponent),
                isCrew ? crewLooks[crewCount++ % crewLooks.size()] : *rival);
            if (!isCrew) add(fmt::format("{}/{}", team, rival->Text("name")), *rival);
        }
    }
}

/// Where a motion has taken a layer at a phase of its loop, from 0 to 1.
std::string Pose(Motion motion, float phase)
{
    // Whole numbers of cycles bring each wave back to its start at phase 1, so the loop closes
    // without a jump. At phase 0.25, wave(1) is 1 and Bob sits 8 units below the centre, at y =
    // 136.
    const auto wave = [phase](float cycles) {
        return std::sin(2 * std::numbers::pi_v<float> * cycles * phase);
    };
    switch (motion) {
        case Motion::Bob:
            return Placement(kCentre, kCentre + 8 * wave(1), 1, 0);
        case Motion::Rock:
            return Placement(kCentre, kCentre, 1, 10 * wave(1));
        case Motion::Shake:
            // Four sideways swings go with three turns to and fro, so the two do not move in step.
            return Placement(kCentre + 4 * wave(4), kCentre, 1, 2 * wave(3));
        case Motion::Pulse:
            return Placement(kCentre, kCentre, 1 + 0.07f * wave(1), 0);
        case Motion::Spin:
            return Placement(kCentre, kCentre, 1, 360 * phase);
        case Motion::Still:
            break;
    }
    // An empty transform leaves the layer where its row placed it.
    return {};
}

void AddEmoji(Pictures& pictures)
{
    for (const auto& row : base::LoadTable("art/emoji.csv")) {
        // Phases run from 0 to 23/24, because a frame at phase 1 would repeat the first.
        for (int frame = 0; frame < kEmojiFrames; ++frame) {
            const auto posed = [&](const std::string& column) {
                const auto motion = row.Get<Motion>(column + "Motion");
                Layers layers = ParseLayers(row.Text(column));
                for (Layer& layer : layers) {
                    // SVG applies a list of transforms from right to left. With the pose in front,
                    // the layer is first placed and then moved about the picture's centre; at the
                    // end, the pose would act before the placement.
                    layer.transform.insert(0, Pose(motion, float(frame) / kEmojiFrames));
                }
                return layers;
            };
            pictures.push_back({fmt::format("Emoji/{}/{}", row.Text("id"), frame),
                                Stack({posed("body"), posed("prop")}),
                                ParsePalette(row.Text("colours"))});
        }
    }
}

}  // namespace

std::vector<Picture> PictureCatalogue()
{
    Pictures pictures;
    for (const auto add : {AddListed, AddParts, AddRanks, AddRivals, AddEmoji}) {
        add(pictures);
    }
    return pictures;
}

}  // namespace forge
