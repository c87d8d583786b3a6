/*
 * Builds download addresses for shared files and decides whether an address may be opened, by
 * comparing parsed URL parts rather than raw text.
 */
#include "Cloud.Attachment.h"

#include <QtCore/QUrl>

#include "Net.CloudDrive.h"

TAttachment TAttachment::InSharedFolder(const QString& shareLink, const QString& fileName)
{
    return { fileName, TNextCloud::GetDownloadURL(shareLink, fileName) };
}

bool TAttachment::IsOpenable(const QString& url)
{
    const QUrl u(url, QUrl::StrictMode);
    return u.isValid() && u.scheme().compare(u"https", Qt::CaseInsensitive) == 0 && !u.host().isEmpty() && u.userInfo().isEmpty();
}

bool TAttachment::IsUnder(const QString& url, const QString& shareLink)
{
    if (shareLink.trimmed().isEmpty())
        return true;
    // A port left out reads as -1, so an address with an explicit :443 does not match a link
    // without a port.
    const QUrl u(url, QUrl::StrictMode), base(shareLink.trimmed(), QUrl::StrictMode);
    if (!u.isValid() || !base.isValid() || u.scheme().compare(base.scheme(), Qt::CaseInsensitive) != 0
        || u.host().compare(base.host(), Qt::CaseInsensitive) != 0 || u.port() != base.port())
        return false;
    // The closing slash makes the prefix end at a folder name: for /s/ab, the path /s/ab/x passes
    // and /s/abc does not.
    QString folder = base.path();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    const QString path = u.path();
    return path == base.path() || path.startsWith(folder);
}
