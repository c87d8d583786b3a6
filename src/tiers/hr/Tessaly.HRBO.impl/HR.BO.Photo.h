#pragma once
// Employee photos kept small: a picture is read by Qt's image codecs,
// scaled down (never up) to fit the bounds with its proportions, and written
// as a JPEG at the best quality that fits the byte limit.

#include <QtCore/QByteArray>

class THR_Photo {
public:
    // The picture as a JPEG within width x height pixels and at most
    // maxBytes bytes. Bytes that are no picture Qt can read are refused
    // (EUserError); a picture that does not fit even at the lowest quality
    // is halved until it does.
    static QByteArray OptimizeToSize(const QByteArray& picture, int width, int height, int maxBytes);
};
