/*
 * Composes each picture of the catalogue and writes it as an SVG file under icons/. A missing
 * piece or colour throws, which ends the job at that picture.
 */
#include "forge/art/job.h"
#include "forge/art/output.h"
#include "forge/art/pictures/catalogue.h"
#include "forge/art/pictures/drawing_library.h"

namespace forge {
namespace {

void ForgePictures(const std::filesystem::path& output)
{
    const DrawingLibrary library = DrawingLibrary::Load();
    for (const Picture& picture : PictureCatalogue()) {
        WriteBytes(output / "icons" / (picture.path + ".svg"), library.Compose(picture));
    }
}

const JobRegistration kRegistration("pictures", ForgePictures);

}  // namespace
}  // namespace forge
