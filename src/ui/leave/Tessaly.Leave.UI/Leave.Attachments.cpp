#include "Leave.Attachments.h"

#include <QtCore/QRegularExpression>

#include "App.Session.h"
#include "BO.Binding.h"
#include "Net.CloudDrive.h"

QString LeaveShareLink()
{
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    const IBOPtr profile = broker ? TBOBinding::New(TPersistenceClass::Single, broker, QStringLiteral("Payroll.Profile.OPF"))->Load() : nullptr;
    return profile ? profile->GetFieldValue(QStringLiteral("URL_Quarvel")).AsString() : QString();
}

std::vector<TAttachment> LeaveAttachmentsOf(const QByteArray& names, const QString& shareLink)
{
    std::vector<TAttachment> items;
    for (const QString& line : QString::fromUtf8(names).split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
        if (const QString name = line.trimmed(); !name.isEmpty())
            items.push_back(TAttachment::Create(name, TNextCloud::GetDownloadURL(shareLink, name)));
    return items;
}
