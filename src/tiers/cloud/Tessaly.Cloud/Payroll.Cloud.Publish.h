#pragma once
// Payslips and EA forms published to the employees' cloud drive: the
// documents one per employee, made by the desktop from a data processor's
// rows (TCloudDocuments: the processor made with the user's right checked,
// and its rows drawn with the report template the payroll staff chose),
// and uploaded with PUT to "paysheet/<PRKey>" or "eaform/<year>". Each
// document entry is
//   {"employee":<code>,"data":<the PDF in MIME base64>,"filename":<sha256 of data><suffix>}
// and the entries go in bodies {"payslip":[...]} ({"eaform":[...]}) that are
// closed once they reach 10,000,000 bytes (the entry that reaches it goes
// with them) or at the last entry. A refused PUT raises; bodies already
// sent stay sent. Nothing is written to the database.
//
// The data processor runs with the employee view of the signed-in user,
// on the synchronisation's connection, on the interface thread (the run
// waits).

#include <functional>
#include <vector>

#include "DP.Intf.h"
#include "Payroll.Cloud.Item.h"

struct TCloudDocuments {
    // The processor of the key, raising when the user may not run it.
    std::function<IDataProcessorPtr(const QString& key)> NewProcessor;
    // Each employee's document of the rows, drawn with the report's template.
    using TDocument = std::function<void(const QString& employee, const QByteArray& bytes, const QString& suffix)>;
    std::function<void(const QString& report, TDataItems& items, const TDocument& document)> Render;
};

class TCloud_Report : public TCloud_Item {
public:
    using TCloud_Item::TCloud_Item;
    static constexpr qint64 BodyLimit = 10000000;

    static QByteArray Entry(const QString& employee, const QByteArray& document, const QString& suffix);
    // The entries in bodies under the member, in order.
    static std::vector<QByteArray> Bodies(const QByteArray& member, const std::vector<QByteArray>& entries);

protected:
    // Makes the processor's documents with the template and uploads them.
    void Publish(const IDBConnectionPtr& connection, const QString& processor, const QString& parameter, const IValuePtr& value,
        const QString& report, const QByteArray& member, const QString& resource, const TCloudDocuments& documents) const;
};

class TCloud_Report_Payslip final : public TCloud_Report {
public:
    using TCloud_Report::TCloud_Report;
    void Sync(const IDBConnectionPtr& connection, int64_t prKey, const QString& reportGUID, const TCloudDocuments& documents) const;
};

class TCloud_Report_EAForm final : public TCloud_Report {
public:
    using TCloud_Report::TCloud_Report;
    void Sync(const IDBConnectionPtr& connection, int eaYear, const QString& reportGUID, const TCloudDocuments& documents) const;
};

// What a publishing call of a synchronisation is handed: the run's company,
// over the run's own connection, which the call never sees, and the cloud's
// address; the call publishes through it with the documents it draws.
class TCloudPublishing {
public:
    TCloudPublishing(IDBConnectionPtr connection, TCloudAddress address, int64_t companyID)
        : FConnection(std::move(connection))
        , FAddress(std::move(address))
        , FCompanyID(companyID)
    {
    }
    void Payslip(int64_t prKey, const QString& reportGUID, const TCloudDocuments& documents) const;
    void EAForm(int eaYear, const QString& reportGUID, const TCloudDocuments& documents) const;
    // Whether it publishes over the connection given.
    bool IsOver(const IDBConnectionPtr& connection) const { return FConnection == connection; }

private:
    IDBConnectionPtr FConnection;
    TCloudAddress FAddress;
    int64_t FCompanyID;
};
