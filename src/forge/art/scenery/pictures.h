#pragma once

#include <QSize>

#include "forge/art/scenery/atlas.h"

class QPainter;

namespace forge {

/// How to paint a picture of the atlas: into a square of 100 by 100, stretched to `pixels`.
struct PictureRecipe {
    Picture picture;
    QSize pixels;
    void (*paint)(QPainter&);
};

const PictureRecipe& RecipeOf(Picture picture);

}  // namespace forge
