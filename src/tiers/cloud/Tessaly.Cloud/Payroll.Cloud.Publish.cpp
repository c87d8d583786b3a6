/*
 * Turns a data processor's rows into documents and uploads them as JSON bodies of limited size.
 * Publish is the shared path: it runs the processor, collects an entry for each rendered document,
 * groups the entries with Bodies and sends one PUT for each body. The payslip and EA form classes
 * only supply the processor, parameter, member and resource. Rendering ends before the first PUT,
 * so a failure while drawing uploads nothing.
 */
#include "Payroll.Cloud.Publish.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

#include "App.Session.h"
#include "DataSnap.Session.h"
#include "Payroll.Cloud.PaySheet.h"
#include "Payroll.Tax.BorangEA.h"

namespace {

// QJsonDocument writes only an array or an object at the top, so the text goes in as the sole
// element and the brackets are cut off: ["E01"] leaves "E01", quoted and escaped.
QByteArray CloudPublishJsonText(const QString& text)
{
    QByteArray a = QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact);
    return a.mid(1, a.size() - 2);
}

// Base64 in lines of 76 characters, as MIME writes it.
QByteArray CloudPublishMime(const QByteArray& bytes)
{
    const QByteArray b64 = bytes.toBase64();
    QByteArray out;
    out.reserve(b64.size() + b64.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < b64.size(); i += 76) {
        // The break goes before each line but the first, so none trails: 200 characters give lines
        // of 76, 76 and 48 with two breaks.
        if (i > 0)
            out += "\r\n";
        out += b64.mid(i, 76);
    }
    return out;
}

} // namespace

QByteArray TCloud_Report::Entry(const QString& employee, const QByteArray& document, const QString& suffix)
{
    const QByteArray data = CloudPublishMime(document);
    // The hash covers the wrapped base64 text, not the document's own bytes, so a change to the
    // line length would change the names too.
    const QByteArray name = QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex() + suffix.toUtf8();
    return "{\"employee\":" + CloudPublishJsonText(employee) + ",\"data\":" + CloudPublishJsonText(QString::fromLatin1(data))
        + ",\"filename\":" + CloudPublishJsonText(QString::fromUtf8(name)) + '}';
}

std::vector<QByteArray> TCloud_Report::Bodies(const QByteArray& member, const std::vector<QByteArray>& entries)
{
    std::vector<QByteArray> bodies;
    QByteArray body;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (body.isEmpty())
            body = "{\"" + member + "\":[";
        // An entry is never split, so a body can pass the limit. The two bytes added in the test
        // stand for the closing brackets: a body of 9,999,998 bytes is already closed.
        body += entries[i];
        // The body as it would close here.
        if (body.size() + 2 >= BodyLimit || i + 1 == entries.size()) {
            bodies.push_back(body + "]}");
            // An empty body makes the next entry write the opening again. With no entries at all
            // no body is made and nothing is sent.
            body.clear();
        } else
            body += ',';
    }
    return bodies;
}

void TCloud_Report::Publish(const IDBConnectionPtr& connection, const QString& processor, const QString& parameter, const IValuePtr& value,
    const QString& report, const QByteArray& member, const QString& resource, const TCloudDocuments& documents) const
{
    const auto session = TAppSession::Current();
    const IDataProcessorPtr dp = documents.NewProcessor(processor);
    dp->GetParams().Set(parameter, value);
    dp->Execute(TDataProcessorBroker::New(connection, session ? session->EmployeeView() : QString()));
    std::vector<QByteArray> entries;
    // Render has to hand over its documents before it returns, because entries is read straight
    // afterwards.
    documents.Render(report, dp->GetDataItems(),
        [&](const QString& employee, const QByteArray& bytes, const QString& suffix) { entries.push_back(Entry(employee, bytes, suffix)); });
    for (const QByteArray& body : Bodies(member, entries)) {
        THttpRequest request = NewCompanyEndPoint("PUT", resource);
        SetJsonBody(request, body);
        CheckResponse(Execute(request));
    }
}

void TCloud_Report_Payslip::Sync(const IDBConnectionPtr& connection, int64_t prKey, const QString& reportGUID, const TCloudDocuments& documents) const
{
    Publish(connection, QStringLiteral("Payroll.Payslip.DP"), QStringLiteral("PRKey"), TValueInt64::New(prKey), reportGUID, "payslip",
        QStringLiteral("paysheet/%1").arg(prKey), documents);
}

void TCloud_Report_EAForm::Sync(const IDBConnectionPtr& connection, int eaYear, const QString& reportGUID, const TCloudDocuments& documents) const
{
    Publish(connection, QLatin1String(EAFormYearOf(eaYear).DataProcessor), QStringLiteral("Year"), TValueInteger::New(eaYear), reportGUID, "eaform",
        QStringLiteral("eaform/%1").arg(eaYear), documents);
}

void TCloudPublishing::Payslip(int64_t prKey, const QString& reportGUID, const TCloudDocuments& documents) const
{
    TCloud_Report_Payslip(FAddress, FCompanyID, {}).Sync(FConnection, prKey, reportGUID, documents);
}

void TCloudPublishing::EAForm(int eaYear, const QString& reportGUID, const TCloudDocuments& documents) const
{
    TCloud_Report_EAForm(FAddress, FCompanyID, {}).Sync(FConnection, eaYear, reportGUID, documents);
}
