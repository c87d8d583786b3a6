#pragma once
// What the leave report tests share: the program's throwaway company (today
// pinned to 15 March 2024), processors made by key through the program's
// names and the real plug-in, and the records the reports read written the
// way users write them: employees through their binding, leave types
// through theirs, applications through the batch application binding,
// entitlements by the yearly entitlement run. Only the attendance calendar,
// which no leave object writes, is written as rows.

#include <gtest/gtest.h>

#include "BO.Binding.h"
#include "DP.Catalog.h"
#include "HR.BO.Employee.Intf.h"
#include "Leave.BO.Intf.h"
#include "Leave.Entitlement.DB.h"
#include "Payroll.TestCase.Database.h"

class LeaveReportTest : public TTestCase_OPF {
protected:
    using TParams = std::vector<std::pair<const char*, IValuePtr>>;

    // A processor of the key, its parameters set, run on the company.
    static IDataProcessorPtr Run(const QString& key, const TParams& params = {})
    {
        IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(key);
        if (!dp)
            throw EDataProcessorError(key + QStringLiteral(" is not served"));
        for (const auto& [name, value] : params)
            dp->GetParams().Set(QLatin1String(name), value);
        dp->Execute(TDataProcessorBroker::New(GetDb()));
        return dp;
    }
    static IValuePtr Codes(const QStringList& codes)
    {
        auto list = TValueList::New();
        for (const QString& c : codes)
            list->Add(TValueString::New(c));
        return list;
    }
    static IValuePtr Int(int v) { return TValueInteger::New(v); }
    static IValuePtr Date(int y, int m, int d) { return TValueDate::New(D(y, m, d)); }
    static TDateTime D(int y, int m, int d) { return TDateTime::EncodeDate(y, m, d); }

    // A field's value as text: decimals exact without trailing zeros.
    static QString Text(const IDSFieldPtr& f)
    {
        if (f->DataType() == TFieldType::Decimal)
            return f->IsNull() ? QString() : f->AsBcd().ToString(true);
        return f->AsString();
    }
    // The values of a field over the rows the dataset shows, in order,
    // joined by ','.
    static QString Column(const IMemDataSetPtr& ds, const char* field)
    {
        QStringList values;
        for (ds->First(); !ds->Eof(); ds->Next())
            values << Text(ds->FieldByName(QLatin1String(field)));
        return values.join(u',');
    }
    // The fields of the dataset's row whose key field holds key, joined by ','.
    static QString Row(const IMemDataSetPtr& ds, const char* keyField, const QString& key, const QStringList& fields)
    {
        if (!ds->Locate(QLatin1String(keyField), { TVariant(key) }))
            return QStringLiteral("<no row %1>").arg(key);
        QStringList values;
        for (const QString& f : fields)
            values << Text(ds->FieldByName(f));
        return values.join(u',');
    }

    // A new employee of the default groups (his name is his code).
    static void Employee(const QString& code, TDateTime join, TDateTime resign = TDateTime(), const QString& leaveGroup = QString())
    {
        auto binding = TBOBinding::New(TPersistenceClass::Single, GetBroker(), QStringLiteral("HR.Employee.OPF"));
        binding->Params().Set(QStringLiteral("Code"), TVariant(QString()));
        auto e = IntfCast<IBO_HR_EMP>(binding->Append());
        e->SetCode(code);
        e->SetName(code);
        e->SetJoinDate(join);
        if (!resign.IsNull())
            e->SetResignDate(resign);
        if (!leaveGroup.isEmpty())
            e->SetLeaveGroup(leaveGroup);
        binding->Save();
    }
    // A leave application saved through the batch binding; posted on its
    // leave date unless another posting date is given.
    static void Apply(const QString& code, TDateTime date, const QString& type, const char* days = "1", TDateTime postDate = TDateTime())
    {
        auto binding = TBOBinding::New(TPersistenceClass::Multi, GetBroker(), QStringLiteral("LV.LeaveApp.Batch.OPF"));
        binding->Params().Set(QStringLiteral("DateFrom"), TVariant(date));
        binding->Params().Set(QStringLiteral("DateTo"), TVariant(date));
        binding->Load();
        auto row = IntfCast<IBO_LV_App_Batch>(binding->Append());
        row->SetCode(code);
        row->SetLeaveDate(date);
        row->SetLeaveType(type);
        row->SetLeaveDay(TBcd::Parse(QString::fromLatin1(days)));
        if (!postDate.IsNull())
            row->SetPostDate(postDate);
        binding->Save();
    }
    // The yearly entitlement run, brought-forward days included.
    static void ProcessYear(int year)
    {
        TLVEntitlementProcessor_DB::Process(GetBroker(), TLVEntitlementProcessor(year, {}, true));
    }
    // A leave type saved through its binding (made when absent).
    static void LeaveType(const QString& code, bool entitle = false, bool active = true)
    {
        auto binding = TBOBinding::New(TPersistenceClass::Single, GetBroker(), QStringLiteral("LV.LeaveType.OPF"));
        binding->Params().Set(QStringLiteral("Code"), TVariant(code));
        auto type = IntfCast<IBO_LV_Type>(binding->Load());
        if (!type->IsFilled()) {
            type = IntfCast<IBO_LV_Type>(binding->Append());
            type->SetCode(code);
            type->SetDescription(QStringLiteral("Leave ") + code);
            type->SetCaption(code.left(3));
        }
        type->SetIsEntitle(entitle);
        type->SetIsActive(active);
        binding->Save();
    }
    static void DeleteLeaveType(const QString& code)
    {
        auto binding = TBOBinding::New(TPersistenceClass::Single, GetBroker(), QStringLiteral("LV.LeaveType.OPF"));
        binding->Params().Set(QStringLiteral("Code"), TVariant(code));
        if (binding->Load()->IsFilled()) {
            binding->Delete();
            binding->Save();
        }
    }
    // A day of the employee's attendance calendar.
    static void CalendarDay(const QString& employee, TDateTime date, int dayType)
    {
        GetDb()->Execute(QStringLiteral("INSERT INTO TA_CALENDAR (AutoKey, CalDate, Employee, DayType, RowVer) VALUES (?, ?, ?, ?, 0)"),
            { GetDb()->NextValue(QStringLiteral("TA_CALENDAR")), date, employee, dayType });
    }
    static int64_t Count(const QString& sql, const TDBParams& params = {}) { return GetDb()->Open(sql, params)->Field(0)->AsInt64(); }

    // Leave types made for one test and deleted after it, also when it fails.
    class TScopedLeaveTypes {
    public:
        explicit TScopedLeaveTypes(const QStringList& codes, bool entitle = false, bool active = true) : FCodes(codes)
        {
            for (const QString& c : codes)
                LeaveType(c, entitle, active);
        }
        ~TScopedLeaveTypes()
        {
            for (const QString& c : FCodes)
                DeleteLeaveType(c);
        }
        TScopedLeaveTypes(const TScopedLeaveTypes&) = delete;
        TScopedLeaveTypes& operator=(const TScopedLeaveTypes&) = delete;

    private:
        QStringList FCodes;
    };
};

