/*
 * Turns picture bytes into a JPEG under a byte limit by lowering the quality first and the size
 * second.
 */
#include "HR.BO.Photo.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>

#include "Errors.h"

namespace {

QByteArray PhotoJpeg(const QImage& image, int quality)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG", quality))
        throw EUserError(QStringLiteral("The photo cannot be written as a JPEG image"));
    return out;
}

} // namespace

QByteArray THR_Photo::OptimizeToSize(const QByteArray& picture, int width, int height, int maxBytes)
{
    QImage image;
    if (!image.loadFromData(picture))
        throw EUserError(QStringLiteral("The photo is not an image that can be read"));
    if (image.width() > width || image.height() > height)
        image = image.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The highest quality that fits: qualities are tried from the top in
    // steps, so a photo already small keeps most of its detail.
    constexpr int kLowestQuality = 10;
    for (;;) {
        for (int quality = 90; quality >= kLowestQuality; quality -= 10) {
            QByteArray jpeg = PhotoJpeg(image, quality);
            if (jpeg.size() <= maxBytes)
                return jpeg;
        }
        // A side of one pixel cannot be halved again, so the search ends here with an error
        // instead of looping on.
        if (image.width() <= 1 || image.height() <= 1)
            throw EUserError(QStringLiteral("The photo cannot be made small enough"));
        // Once all nine qualities from 90 down to 10 are too big, both sides are halved and the
        // qualities start again from 90: 1024 x 768 is retried as 512 x 384.
        image = image.scaled(image.width() / 2, image.height() / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
}
