#pragma once

#include <QImage>

#include <optional>

#include "engine/ui/items/drawn_item.h"
#include "engine/ui/items/picture_cache.h"

namespace ui {

/// QML `Picture`: a picture by resource path, multiplied by `color`. It is read only once it is
/// first drawn, and at the size drawn, so hidden screens cost nothing and drawings stay sharp.
class PictureItem : public DrawnItem {
    Q_OBJECT
    Q_PROPERTY(QString picture READ Picture WRITE SetPicture NOTIFY pictureChanged)
    Q_PROPERTY(Fit fit MEMBER fit NOTIFY lookChanged)
    /// `fill` runs from the bottom up instead of from left to right.
    Q_PROPERTY(bool fillsUpward MEMBER fillsUpward NOTIFY lookChanged)
    /// Size of the cuts at the top left and bottom right corners, as on a Plate.
    Q_PROPERTY(qreal cut MEMBER cut NOTIFY lookChanged)
    Q_PROPERTY(bool mirror MEMBER mirror NOTIFY lookChanged)

public:
    enum Fit { Contain, Cover, Stretch };
    Q_ENUM(Fit)

    using DrawnItem::DrawnItem;

    QString Picture() const { return picture; }
    void SetPicture(const QString& path);

Q_SIGNALS:
    void pictureChanged();

protected:
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

private:
    qreal ImagePixelsPerUnit() const;
    std::optional<PictureStyle> StyleToDraw() const;

    QString picture;
    Fit fit = Contain;
    bool fillsUpward = false;
    qreal cut = 0;
    bool mirror = false;
    qint64 uploadedImageKey = 0;
};

}  // namespace ui
