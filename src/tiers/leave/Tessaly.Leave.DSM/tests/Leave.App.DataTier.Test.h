#pragma once
// What the tests of the leave application modules share: a seeded company
// (employees in the default leave group of AL, UL, MC and T/O), changes sent
// back as a client sends them, and LV_APP read back as text.

#include <gtest/gtest.h>

#include "App.Clock.h"
#include "Leave.DSM.App.h"
#include "Payroll.Seed.h"

// Failures show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

inline TDateTime LvDay(int y, int m, int d)
{
    return TDateTime::EncodeDate(y, m, d);
}

// One application as a client sends it: the fields given, by name.
using TLeaveAppValues = std::vector<std::pair<const char*, TVariant>>;

class LeaveAppTier : public ::testing::Test {
protected:
    LeaveAppTier()
        : Clock(LvDay(2024, 3, 15))
    {
        Broker = NewBroker(S.Db);
        TPayrollSeed::TEmployee e;
        for (const char* code : { "E01", "E02" }) {
            e.Code = QString::fromLatin1(code);
            S.Employee(e);
        }
    }
    static IDataSnapBrokerPtr NewBroker(const IDBConnectionPtr& db)
    {
        return TDataSnapBroker::New(db, std::make_shared<TDataSnapSession>(QStringLiteral("ADMIN"), QHash<QString, int>(), true));
    }
    // The single-employee dataset of the year as the screen opens it, and
    // the properties that come back with every change.
    IMemDataSetPtr Open(TDSPModule& module, const QString& code, int year, std::vector<TDSPProperty>& properties)
    {
        properties.clear();
        return module.GetRecords(*Broker,
            TDBParams().Set("Code", code).Set("DateFrom", LvDay(year, 1, 1)).Set("DateTo", LvDay(year, 12, 31)), &properties);
    }
    // A change of one row: its old values (an update or delete; the row
    // version as the read gave it, unless they name one) and the new ones;
    // the properties go with it.
    static TDSPDeltaPtr Change(const IMemDataSetPtr& ds, TUpdateKind kind, const TLeaveAppValues& old, const TLeaveAppValues& now,
        const std::vector<TDSPProperty>& properties)
    {
        auto d = TDSPDelta::New(QString(), ds->FieldDefs());
        d->Append(kind);
        for (const auto& [field, value] : old) {
            d->SetOldValue(QString::fromLatin1(field), value);
            if (QLatin1String(field) == QLatin1String("DocKey"))
                for (ds->First(); !ds->Eof(); ds->Next())
                    if (ds->FieldByName(QStringLiteral("DocKey"))->AsVariant() == value)
                        d->SetOldValue(QStringLiteral("RowVer"), ds->FieldByName(QStringLiteral("RowVer"))->AsVariant());
        }
        for (const auto& [field, value] : old)
            if (QLatin1String(field) == QLatin1String("RowVer"))
                d->SetOldValue(QStringLiteral("RowVer"), value);
        for (const auto& [field, value] : now)
            d->SetNewValue(QString::fromLatin1(field), value);
        for (const TDSPProperty& p : properties)
            if (p.InDelta)
                d->OptionalParams().Set(p.Name, p.Value);
        return d;
    }
    // The outcome of an apply: "(accepted)" or the refusal's text.
    static QString Outcome(TDSPModule& module, const IDataSnapBroker& broker, TDSPDelta& delta)
    {
        try {
            module.ApplyUpdates(broker, delta);
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("(accepted)");
    }
    QString Apply(TDSPModule& module, TDSPDelta& delta) { return Outcome(module, *Broker, delta); }
    // A stored application; its key.
    int64_t Stored(const QString& code, TDateTime date, const QString& type, const char* days, const char* minutes = "480")
    {
        const int64_t key = S.Db->NextValue(QStringLiteral("LV_APP"));
        S.Db->Execute(QStringLiteral("INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, LeaveType, LeaveDay, TimeInMinute, SourceKey, "
                                     "Attachments, Cloud_AutoKey, RowVer) VALUES (?, ?, ?, ?, ?, ?, ?, 77, ?, 5, 1)"),
            { key, code, date, date, type, TBcd::Parse(QString::fromLatin1(days)), TBcd::Parse(QString::fromLatin1(minutes)),
                QByteArray("ref-1\r\n") });
        return key;
    }
    // "Code LeaveDate LeaveType LeaveDay TimeInMinute" of every row, by key.
    QString Rows()
    {
        QStringList out;
        for (auto r = S.Db->Open(QStringLiteral("SELECT Code, LeaveDate, LeaveType, LeaveDay, TimeInMinute FROM LV_APP ORDER BY DocKey")); !r->Eof();
            r->Next())
            out << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(r->Field(0)->AsString(), r->Field(1)->AsDateTime().ToDate().toString(Qt::ISODate), r->Field(2)->AsString(),
                           r->Field(3)->AsBcd().ToString(true), r->Field(4)->AsBcd().ToString(true));
        return out.join(u';');
    }
    static TVariant Days(const char* text) { return TVariant(TBcd::Parse(QString::fromLatin1(text))); }

    TAppClockOverride Clock;
    TPayrollSeed S;
    IDataSnapBrokerPtr Broker;
};
