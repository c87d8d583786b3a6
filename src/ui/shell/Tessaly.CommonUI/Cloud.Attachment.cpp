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
