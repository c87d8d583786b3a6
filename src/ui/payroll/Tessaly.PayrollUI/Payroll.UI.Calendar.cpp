#include "Payroll.UI.Calendar.h"

#include "App.Clock.h"
#include "App.Session.h"
#include "DataSnap.Session.h"
#include "Errors.h"
#include "Payroll.PendingKinds.h"

namespace {

IDBConnectionPtr CalendarConnection(const IDBConnectionPtr& given)
{
    if (given)
        return given;
    const auto broker = TAppSession::Broker();
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    return broker->GetConnection();
}

} // namespace

TDateTime PayrollUIWorkingDate()
{
    if (const auto session = TAppSession::Current())
        if (const TDateTime d = session->WorkingDate(); !d.IsNull())
            return d;
    return TAppClock::Today();
}

TDailyFactory_PayrollProcess::TDailyFactory_PayrollProcess(QString piType, QString transTable, QString caption, IDBConnectionPtr connection)
    : TDailyFactory(std::move(caption))
    , FPIType(std::move(piType))
    , FTransTable(std::move(transTable))
    , FConnection(std::move(connection))
{
    const TPendingKind* kind = TPendingKinds::Find(FPIType);
    if (!kind || FTransTable.compare(QLatin1String(kind->Source), Qt::CaseInsensitive) != 0)
        throw EUserError(QStringLiteral("No pending items of %1 in %2").arg(FPIType, FTransTable));
    const TDateTime today = PayrollUIWorkingDate();
    SetMonth(today.Year(), today.Month());
}

std::unique_ptr<TDailyFactory_PayrollProcess> TDailyFactory_PayrollProcess::New(const QString& piType, const QString& transTable, const QString& caption)
{
    return std::make_unique<TDailyFactory_PayrollProcess>(piType, transTable, caption);
}

std::vector<TDateTime> TDailyFactory_PayrollProcess::GetList()
{
    TDBParams params;
    const QString from = TPendingKinds::PendingFrom(*TPendingKinds::Find(FPIType), params);
    params.Add(TVariant(TDateTime::EncodeDate(Year(), Month(), 1)));
    params.Add(TVariant(TDateTime::EndOfMonth(Year(), Month())));
    std::vector<TDateTime> days;
    for (IDSPtr rows = CalendarConnection(FConnection)->Open(
             QStringLiteral("SELECT DISTINCT A.PostDate") + from + QStringLiteral(" AND A.PostDate >= ? AND A.PostDate <= ? ORDER BY A.PostDate"), params);
         !rows->Eof(); rows->Next())
        days.push_back(rows->Field(0)->AsDateTime());
    return days;
}

TMonthlyFactory_PayrollProcess::TMonthlyFactory_PayrollProcess(IDBConnectionPtr connection)
    : FConnection(std::move(connection))
{
    SetYear(PayrollUIWorkingDate().Year());
}

std::unique_ptr<TMonthlyFactory_PayrollProcess> TMonthlyFactory_PayrollProcess::New() { return std::make_unique<TMonthlyFactory_PayrollProcess>(); }

IValuePtr TMonthlyFactory_PayrollProcess::GetKey() const { return TValueInt64::New(0); }

void TMonthlyFactory_PayrollProcess::Recalculate()
{
    FMonths = {};
    for (IDSPtr rows = CalendarConnection(FConnection)
                           ->Open(QStringLiteral("SELECT PRKey, ProcDate, PayMonth FROM PT_PROCESS WHERE PayYear = ? ORDER BY PayMonth, PRKey"),
                               { TVariant(Year()) });
         !rows->Eof(); rows->Next()) {
        const int month = rows->Field(2)->AsInteger();
        if (month < 1 || month > 12)
            continue;
        auto& entry = FMonths[size_t(month - 1)];
        if (!entry)
            entry.emplace();
        entry->emplace_back(rows->Field(1)->AsDateTime().ToDate().toString(QStringLiteral("dd/MM/yyyy")), TValueInt64::New(rows->Field(0)->AsInt64()));
    }
}
