#pragma once
// The company's cloud file share: download addresses of files stored in a
// shared folder. A stored file name is one query value of the address, never
// part of its path, so a name holding "/", "?" or a scheme cannot point
// anywhere but at a file of that folder.

#include <QtCore/QString>

class TNextCloud {
public:
    // The download address of a file of the shared folder whose share link is
    // given ("https://host/s/<token>"); empty when either is empty.
    static QString GetDownloadURL(const QString& shareLink, const QString& fileName);
};
