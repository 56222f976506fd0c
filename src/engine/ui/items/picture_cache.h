#pragma once

#include <QImage>
#include <QString>

namespace ui {

/// How a picture is to be drawn, in screen pixels.
struct PictureStyle {
    static constexpr QRgb kUntinted = 0xFFFFFFFF;

    QSize size;
    Qt::AspectRatioMode fit = Qt::KeepAspectRatio;  ///< What overflows `size` is cropped.
    int cut = 0;                                    ///< Off the top left and bottom right corners.
    QRgb tint = kUntinted;
};

/// The picture at a resource path; null when there is none. "Glyphs/<name>" is a
/// white glyph of the icon font, and "base64:<text>" holds the bytes of a picture file itself.
QImage CachedPicture(const QString& path, const PictureStyle& style);

/// The glyphs that exist are those of content/data/ui/glyphs.csv.
bool PictureExists(const QString& path);

/// Starts on a large picture that CachedPicture is about to be asked for, so that those of a new
/// screen are made side by side.
void PreparePicture(const QString& path, const PictureStyle& style);

/// Must come before the process exits, which takes the picture readers from under their threads.
void AwaitPreparedPictures();

}  // namespace ui
