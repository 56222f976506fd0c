#pragma once

namespace engine {

enum class QualityLevel { VeryLow, Low, Medium, High };

/// How much the renderer draws. A change shows at once, in every scene.
struct Quality {
    /// Picks the scenery's extras, the camera's range and the finishing effects.
    QualityLevel level = QualityLevel::Medium;
    /// The 3D picture is drawn at half the window's width and height; text and controls stay sharp.
    bool halfResolution = false;
    /// Ground seen at a shallow angle keeps its detail.
    bool sharpFiltering = true;

    bool operator==(const Quality&) const = default;
};

const Quality& CurrentQuality();
void SetQuality(const Quality& quality);

}  // namespace engine
