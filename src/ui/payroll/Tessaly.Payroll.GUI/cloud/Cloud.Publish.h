#pragma once
// Payslips and EA forms published to the employees' cloud drive: the
// documents rendered on the desktop with the report template the payroll
// staff chose, one per employee (the report service's split by
// "Employee"), and uploaded with PUT to "paysheet/<PRKey>" or
// "eaform/<year>". Each document entry is
//   {"employee":<code>,"data":<the PDF in MIME base64>,"filename":<sha256 of data><suffix>}
// and the entries go in bodies {"payslip":[...]} ({"eaform":[...]}) that are
// closed once they reach 10,000,000 bytes (the entry that reaches it goes
// with them) or at the last entry. A refused PUT raises; bodies already
// sent stay sent. Nothing is written to the database.
//
// The data processor runs with the rights and the employee view of the
// signed-in user, on the synchronisation's connection, on the interface
// thread (the run waits).

#include <vector>

#include "Payroll.Cloud.Item.h"

class TCloud_Report : public TCloud_Item {
public:
    using TCloud_Item::TCloud_Item;
    static constexpr qint64 BodyLimit = 10000000;

    static QByteArray Entry(const QString& employee, const QByteArray& document, const QString& suffix);
    // The entries in bodies under the member, in order.
    static std::vector<QByteArray> Bodies(const QByteArray& member, const std::vector<QByteArray>& entries);

protected:
    // Renders the processor's documents with the template and uploads them.
    void Publish(const IDBConnectionPtr& connection, const QString& processor, const QString& parameter, const IValuePtr& value,
        const QString& report, const QByteArray& member, const QString& resource) const;
};

class TCloud_Report_Payslip final : public TCloud_Report {
public:
    using TCloud_Report::TCloud_Report;
    void Sync(const IDBConnectionPtr& connection, int64_t prKey, const QString& reportGUID) const;
};

class TCloud_Report_EAForm final : public TCloud_Report {
public:
    using TCloud_Report::TCloud_Report;
    void Sync(const IDBConnectionPtr& connection, int eaYear, const QString& reportGUID) const;
};

// The publishing calls the synchronisation makes.
class TCloudPublish {
public:
    static void Payslip(const IDBConnectionPtr& connection, const TCloudAddress& address, int64_t companyID, int64_t prKey, const QString& report);
    static void EAForm(const IDBConnectionPtr& connection, const TCloudAddress& address, int64_t companyID, int year, const QString& report);
};
