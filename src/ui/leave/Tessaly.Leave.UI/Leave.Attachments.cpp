#include "Leave.Attachments.h"

#include <QtCore/QRegularExpression>

#include "App.Session.h"
#include "Net.CloudDrive.h"

QString LeaveShareLink()
{
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    if (!broker)
        return QString();
    const IDSPtr profile = broker->GetConnection()->Open(QStringLiteral("SELECT URL_Quarvel FROM SY_PROFILE"));
    return profile->Eof() ? QString() : profile->Field(0)->AsString();
}

std::vector<TAttachment> LeaveAttachmentsOf(const QByteArray& names, const QString& shareLink)
{
    std::vector<TAttachment> items;
    for (const QString& line : QString::fromUtf8(names).split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
        if (const QString name = line.trimmed(); !name.isEmpty())
            items.push_back(TAttachment::Create(name, TNextCloud::GetDownloadURL(shareLink, name)));
    return items;
}
