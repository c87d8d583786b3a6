/*
 * Feeds payroll's two calendars from lists read with TPayrollList::Read. Each constructor sets the
 * period from the session's working date; after that the daily source reads the days of its month
 * afresh on each GetList and returns them, while the monthly one refills FMonths in Recalculate.
 * Both use the broker they were given, or else ask the session for its own at the time of the
 * read.
 */
#include "Payroll.UI.Calendar.h"

#include "App.Clock.h"
#include "App.Session.h"
#include "DataSnap.Session.h"
#include "Errors.h"
#include "Options.h"
#include "Payroll.List.h"
#include "Payroll.PendingKinds.h"

TDailyFactory_PayrollProcess::TDailyFactory_PayrollProcess(QString piType, QString transTable, QString caption, IDataSnapBrokerPtr broker)
    : TDailyFactory(std::move(caption))
    , FPIType(std::move(piType))
    , FTransTable(std::move(transTable))
    , FBroker(std::move(broker))
{
    // The check reads the members because the parameters have been moved from by now. An unknown
    // kind, or a table other than the kind's own source, throws here; letter case in the table
    // name is ignored.
    const TPendingKind* kind = TPendingKinds::Find(FPIType);
    if (!kind || FTransTable.compare(QLatin1String(kind->Source), Qt::CaseInsensitive) != 0)
        throw EUserError(QStringLiteral("No pending items of %1 in %2").arg(FPIType, FTransTable));
    const TDateTime today = TAppSession::WorkingDate();
    SetMonth(today.Year(), today.Month());
}

std::unique_ptr<TDailyFactory_PayrollProcess> TDailyFactory_PayrollProcess::New(const QString& piType, const QString& transTable, const QString& caption)
{
    return std::make_unique<TDailyFactory_PayrollProcess>(piType, transTable, caption);
}

std::vector<TDateTime> TDailyFactory_PayrollProcess::GetList()
{
    TDBParams params;
    params.Set(QStringLiteral("PIType"), TVariant(FPIType));
    params.Set(QStringLiteral("DateFrom"), TVariant(TDateTime::EncodeDate(Year(), Month(), 1)));
    params.Set(QStringLiteral("DateTo"), TVariant(TDateTime::EndOfMonth(Year(), Month())));
    std::vector<TDateTime> days;
    const IMemDataSetPtr rows = TPayrollList::Read(FBroker ? FBroker : TAppSession::Broker(), QStringLiteral("Payroll.Pending.Day.OPF"), params);
    for (rows->First(); !rows->Eof(); rows->Next())
        days.push_back(rows->Field(0)->AsDateTime());
    return days;
}

TMonthlyFactory_PayrollProcess::TMonthlyFactory_PayrollProcess(IDataSnapBrokerPtr broker)
    : FBroker(std::move(broker))
{
    SetYear(TAppSession::WorkingDate().Year());
}

std::unique_ptr<TMonthlyFactory_PayrollProcess> TMonthlyFactory_PayrollProcess::New() { return std::make_unique<TMonthlyFactory_PayrollProcess>(); }

IValuePtr TMonthlyFactory_PayrollProcess::GetKey() const { return TValueInt64::New(0); }

void TMonthlyFactory_PayrollProcess::Recalculate()
{
    // Emptied before the read, so a read that throws leaves no months of the earlier year behind.
    FMonths = {};
    TDBParams params;
    params.Set(QStringLiteral("PayYear"), TVariant(Year()));
    const IMemDataSetPtr rows = TPayrollList::Read(FBroker ? FBroker : TAppSession::Broker(), QStringLiteral("Payroll.Process.Year.OPF"), params);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const int month = rows->Field(2)->AsInteger();
        if (month < 1 || month > 12)
            continue;
        // March goes to index 2. A month's list is created with its first run, so a month without
        // runs stays unset, and later runs of the same month are appended.
        auto& entry = FMonths[size_t(month - 1)];
        if (!entry)
            entry.emplace();
        entry->emplace_back(rows->Field(1)->AsDateTime().ToDate().toString(TDisplayFormat::Date()), TValueInt64::New(rows->Field(0)->AsInt64()));
    }
}
