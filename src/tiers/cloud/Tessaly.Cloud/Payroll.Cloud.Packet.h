#pragma once
// Master data travels to the cloud as packets: one JSON object per row,
// each wrapped with the SHA-256 of its text. For the large tables
// (employees, leave entitlements, pay processes) a row-version exchange
// comes first: the program sends every row's key and version, the service
// answers with the keys it wants, and only those rows are read and sent.
//
// TCloudRowVerExchange runs one table's exchange as one transaction: the
// resync's raised versions, the reads and the upload all stand, or a
// failure anywhere (a dropped connection, a refusal) leaves every version
// as it was, and the next run asks again for what the service still lacks.

#include <QtCore/QDate>
#include <vector>

#include "Payroll.Cloud.Item.h"

struct TRowVer {
    int64_t Key = 0;
    int32_t RowVer = 0;
    TRowVer() = default;
    TRowVer(int64_t key, int32_t rowVer) : Key(key), RowVer(rowVer) {}
    bool operator==(const TRowVer&) const = default;
};

// Lower-case hexadecimal SHA-256 of the UTF-8 bytes of the text.
QByteArray CloudSha256(const QByteArray& utf8);

// The key and version of every row of a table; with resync every version is
// raised by one first, so that none matches what the service holds. A row
// without a version counts as version 0, and a resync gives it 1. A resync
// takes the table's rows first, as every writer of them does, so it waits
// for a pay run that holds them rather than meeting its update.
class TRowVerProvider {
public:
    virtual ~TRowVerProvider() = default;
    std::vector<TRowVer> Get(const IDBConnectionPtr& connection, bool resync) const;

protected:
    virtual QString Table() const = 0;
    virtual QString KeyColumn() const = 0;
    // The column whose order a resync takes the rows in.
    virtual QString LockColumn() const { return KeyColumn(); }
};

class TRowVerProvider_Employee final : public TRowVerProvider {
protected:
    QString Table() const override { return QStringLiteral("HR_EMP"); }
    QString KeyColumn() const override { return QStringLiteral("AutoKey"); }
    // Employees are taken by code, as a pay run takes them.
    QString LockColumn() const override { return QStringLiteral("Code"); }
};

class TRowVerProvider_LeaveEntitle final : public TRowVerProvider {
protected:
    QString Table() const override { return QStringLiteral("LV_ENTITLE"); }
    QString KeyColumn() const override { return QStringLiteral("TransNo"); }
};

class TRowVerProvider_PaySheet final : public TRowVerProvider {
protected:
    QString Table() const override { return QStringLiteral("PT_PROCESS"); }
    QString KeyColumn() const override { return QStringLiteral("PRKey"); }
};

// Posts the row versions; the keys of the rows the service wants come back.
class TCloud_PacketMeta : public TCloud_Item {
public:
    TCloud_PacketMeta(TCloudAddress address, int64_t companyID, std::vector<TRowVer> rowVers, TCheckCancelled checkCancelled = {});
    void Sync(std::vector<int64_t>& keys) const;
    // The request's body.
    QByteArray Body() const;

protected:
    virtual QString GetKeyName() const = 0;
    virtual QString GetResourceName() const = 0;

private:
    std::vector<TRowVer> FRowVers;
};

class TCloud_PacketMeta_Employee final : public TCloud_PacketMeta {
public:
    using TCloud_PacketMeta::TCloud_PacketMeta;

protected:
    QString GetKeyName() const override { return QStringLiteral("autokey"); }
    QString GetResourceName() const override { return QStringLiteral("employees"); }
};

class TCloud_PacketMeta_LeaveEntitle final : public TCloud_PacketMeta {
public:
    using TCloud_PacketMeta::TCloud_PacketMeta;

protected:
    QString GetKeyName() const override { return QStringLiteral("transno"); }
    QString GetResourceName() const override { return QStringLiteral("leaveentitle"); }
};

class TCloud_PacketMeta_PaySheet final : public TCloud_PacketMeta {
public:
    using TCloud_PacketMeta::TCloud_PacketMeta;

protected:
    QString GetKeyName() const override { return QStringLiteral("prkey"); }
    QString GetResourceName() const override { return QStringLiteral("paysheet"); }
};

// Posts row texts in the packet wrapper:
//   {"<name>":[{"sha256":"<hash>","data":<row>},...]}
// each row inserted as it stands and hashed over exactly those bytes.
class TCloud_Common : public TCloud_Item {
public:
    TCloud_Common(TCloudAddress address, int64_t companyID, std::vector<QByteArray> jsons, TCheckCancelled checkCancelled = {});
    // Rows of a date range: "?datefrom=yyyy-mm-dd&dateto=yyyy-mm-dd".
    TCloud_Common(TCloudAddress address, int64_t companyID, const QDate& dateFrom, const QDate& dateTo, std::vector<QByteArray> jsons,
        TCheckCancelled checkCancelled = {});
    void Sync() const;
    // The resource posted to and the body posted.
    QString Resource() const;
    QByteArray Body() const;

    // The wrapper of the rows under the array name.
    static QByteArray Wrap(const QByteArray& arrayName, const std::vector<QByteArray>& jsons);

protected:
    virtual QString GetJsonArrayName() const = 0;
    virtual QString GetResourceName() const = 0;

private:
    std::vector<QByteArray> FJSONs;
    QDate FDateFrom, FDateTo;
};

// One class per resource: each names its resource, which is also its array.
class TCloud_CommonNamed : public TCloud_Common {
public:
    using TCloud_Common::TCloud_Common;

protected:
    virtual const char* Word() const = 0;
    QString GetJsonArrayName() const final { return QLatin1String(Word()); }
    QString GetResourceName() const final { return QLatin1String(Word()); }
};

class TCloud_Employee final : public TCloud_CommonNamed {
public:
    using TCloud_CommonNamed::TCloud_CommonNamed;

protected:
    const char* Word() const override { return "employees"; }
};

class TCloud_LeaveType final : public TCloud_CommonNamed {
public:
    using TCloud_CommonNamed::TCloud_CommonNamed;

protected:
    const char* Word() const override { return "leavetype"; }
};

class TCloud_LeaveGroup final : public TCloud_CommonNamed {
public:
    using TCloud_CommonNamed::TCloud_CommonNamed;

protected:
    const char* Word() const override { return "leavegroup"; }
};

class TCloud_LeaveEntitle final : public TCloud_CommonNamed {
public:
    using TCloud_CommonNamed::TCloud_CommonNamed;

protected:
    const char* Word() const override { return "leaveentitle"; }
};

class TCloud_PaySheet final : public TCloud_CommonNamed {
public:
    using TCloud_CommonNamed::TCloud_CommonNamed;

protected:
    const char* Word() const override { return "paysheet"; }
};

class TCloud_EAForm final : public TCloud_CommonNamed {
public:
    using TCloud_CommonNamed::TCloud_CommonNamed;

protected:
    const char* Word() const override { return "eaform"; }
};

class TCloud_Claim final : public TCloud_CommonNamed {
public:
    using TCloud_CommonNamed::TCloud_CommonNamed;

protected:
    const char* Word() const override { return "claims"; }
};

class TCloud_Branch final : public TCloud_CommonNamed {
public:
    using TCloud_CommonNamed::TCloud_CommonNamed;

protected:
    const char* Word() const override { return "branch"; }
};

class TCloud_TimeAttendanceOT final : public TCloud_CommonNamed {
public:
    using TCloud_CommonNamed::TCloud_CommonNamed;

protected:
    const char* Word() const override { return "timeattendanceot"; }
};

class TCloud_TimeAttendanceCalendar final : public TCloud_CommonNamed {
public:
    using TCloud_CommonNamed::TCloud_CommonNamed;

protected:
    const char* Word() const override { return "timeattendancecalendar"; }
};

class TCloud_TimeAttendanceSummary final : public TCloud_CommonNamed {
public:
    using TCloud_CommonNamed::TCloud_CommonNamed;

protected:
    const char* Word() const override { return "timeattendancesummary"; }
};

class TCloud_TimeAttendanceLocation final : public TCloud_CommonNamed {
public:
    using TCloud_CommonNamed::TCloud_CommonNamed;

protected:
    const char* Word() const override { return "timeattendancelocation"; }
};

// The tables that travel by row version.
enum class TCloudRowVerTable { Employee, LeaveEntitle, PaySheet };

// One table's row-version exchange: versions, packet meta, the wanted rows'
// JSON, their upload; one transaction on the connection. Answers the number
// of rows sent. Pay sheets go one pay process a request.
class TCloudRowVerExchange {
public:
    struct TOptions {
        bool Resync = false;
        // Employees: whether pay data is published.
        bool AllowSensitiveData = false;
        TCheckCancelled CheckCancelled;
    };
    static int Sync(TCloudRowVerTable table, const IDBConnectionPtr& connection, const TCloudAddress& address, int64_t companyID,
        const TOptions& options);
};
