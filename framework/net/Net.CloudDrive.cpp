#include "Net.CloudDrive.h"

#include <QtCore/QUrl>

QString TNextCloud::GetDownloadURL(const QString& shareLink, const QString& fileName)
{
    QString link = shareLink.trimmed();
    while (link.endsWith(u'/'))
        link.chop(1);
    if (link.isEmpty() || fileName.isEmpty())
        return QString();
    return link + QStringLiteral("/download?path=%2F&files=") + QString::fromLatin1(QUrl::toPercentEncoding(fileName));
}
