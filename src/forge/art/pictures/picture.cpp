/*
 * Parses the short notation for layers and palettes in table cells, and builds the transforms and
 * merged palettes that composing a picture needs.
 */
#include "forge/art/pictures/picture.h"

#include <cmath>

#include <fmt/core.h>

#include "base/content.h"
#include "base/text.h"

namespace forge {
namespace {

std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words = base::Split(text, ' ');
    std::erase(words, "");
    return words;
}

Layer ParseLayer(std::string_view text)
{
    const std::vector<std::string> words = Words(text);
    if (words.empty()) throw base::ContentError("a layer is empty");

    Layer layer;
    layer.piece = words.front();
    std::vector<float> numbers;
    for (auto word = words.begin() + 1; word != words.end(); ++word) {
        if (const auto number = base::ParseNumber<float>(*word)) {
            numbers.push_back(*number);
        } else {
            // merge() keeps what is there, so of two words with the same name in a layer the first
            // wins.
            layer.palette.merge(ParsePalette(*word));
        }
    }
    // Without numbers the transform stays empty, and the piece is drawn unmoved.
    if (numbers.empty()) return layer;

    if (numbers.size() == 3) numbers.push_back(0);
    if (numbers.size() != 4) {
        throw base::ContentError(fmt::format("layer \"{}\" needs x, y and a scale", text));
    }
    layer.transform = Placement(numbers[0], numbers[1], numbers[2], numbers[3]);
    return layer;
}

}  // namespace

Palette ParsePalette(std::string_view text)
{
    Palette palette;
    for (const std::string& word : Words(text)) {
        const std::vector<std::string> sides = base::Split(word, '=');
        if (sides.size() != 2) {
            throw base::ContentError(fmt::format("\"{}\" is not name=value", word));
        }
        // Underscores stand for spaces, because a real space would end the word.
        palette[sides[0]] = base::ReplaceAll(sides[1], "_", " ");
    }
    return palette;
}

Layers ParseLayers(std::string_view text)
{
    Layers layers;
    for (const std::string& layer : base::Split(text, ';')) {
        layers.push_back(ParseLayer(layer));
    }
    return layers;
}

std::string Placement(float x, float y, float scale, float degrees)
{
    // Works from right to left: the piece's centre goes to the origin, then the piece is scaled,
    // turned and moved to x, y. A scale of -0.5 becomes scale(-0.5 0.5), which swaps left and
    // right but not top and bottom.
    return fmt::format("translate({0:g} {1:g}) rotate({2:g}) scale({3:g} {4:g}) translate({5} {5})",
                       x, y, degrees, scale, std::abs(scale), -kPieceSize / 2);
}

Palette Merge(Palette preferred, const Palette& others)
{
    // insert() skips names that are already present, which lets `preferred` win.
    preferred.insert(others.begin(), others.end());
    return preferred;
}

}  // namespace forge
