#pragma once
// A company for the leave applications' objects: employees of 8 hours
// ("E8"), 7.5 hours ("E75") and no working hours ("E0") a day, joined in
// 2020, and the rows of one employee's applications (or of a batch) as the
// server hands them out, standing on the company's "ADMIN" session; the
// document is of 2024 with AL entitled to 12 days and MC to 14. Questions
// are answered by script.

#include <gtest/gtest.h>

#include "App.Clock.h"
#include "BO.Binding.h"
#include "BO.Catalog.h"
#include "BO.Question.h"
#include "Leave.BO.Intf.h"
#include "Payroll.Seed.h"

namespace LeaveAppTest {


inline TBcd B(const char* text) { return TBcd::Parse(QString::fromLatin1(text)); }
inline std::string T(const TBcd& v) { return v.ToString(true).toStdString(); }
inline TDateTime D(int y, int m, int d) { return TDateTime::EncodeDate(y, m, d); }
inline QString Base64(const QString& text) { return QString::fromLatin1(text.toUtf8().toBase64()); }

inline TFieldDef Def(const char* name, TFieldType type, int size = 0, int precision = 0, int scale = 0)
{
    TFieldDef d;
    d.Name = QString::fromLatin1(name);
    d.DataType = type;
    d.Size = size;
    d.Precision = precision;
    d.Scale = scale;
    return d;
}

// The rows of one employee's applications, or of a batch, as the server
// hands them out.
inline IMemDataSetPtr AppRows(bool batch)
{
    auto rows = TMemDataSet::New("Main");
    rows->AddField(Def("DocKey", TFieldType::BigInt));
    if (batch)
        rows->AddField(Def("Code", TFieldType::String, 30));
    rows->AddField(Def("LeaveDate", TFieldType::Date));
    rows->AddField(Def("PostDate", TFieldType::Date));
    rows->AddField(Def("LeaveType", TFieldType::String, 20));
    rows->AddField(Def("Description", TFieldType::String, 100));
    rows->AddField(Def("LeaveDay", TFieldType::Decimal, 0, 18, 8));
    rows->AddField(Def("TimeInMinute", TFieldType::Decimal, 0, 18, 8));
    rows->AddField(Def("SourceKey", TFieldType::BigInt));
    rows->AddField(Def("Attachments", TFieldType::Blob));
    rows->AddField(Def("LeaveDayAsTime", TFieldType::Time));
    if (!batch)
        rows->AddField(Def("GUID", TFieldType::String, 38));
    rows->AddField(Def("UpdateStatus", TFieldType::Integer));
    rows->SetLogChanges(true);
    return rows;
}

class LeaveAppBOTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Company = new TPayrollSeed();
        Company->Employee({ .Code = "E8", .JoinDate = D(2020, 1, 1) });
        Company->Contribution("C75", 0);
        Company->Contribution("C0", 0);
        Company->Db->Execute(QStringLiteral("UPDATE PR_CONTRIB SET WorkingHourPerDay = ? WHERE Code = ?"), { TVariant(B("7.5")), TVariant(QStringLiteral("C75")) });
        Company->Db->Execute(QStringLiteral("UPDATE PR_CONTRIB SET WorkingHourPerDay = ? WHERE Code = ?"), { TVariant(B("0")), TVariant(QStringLiteral("C0")) });
        Company->Employee({ .Code = "E75", .JoinDate = D(2020, 1, 1), .Contrib = "C75" });
        Company->Employee({ .Code = "E0", .JoinDate = D(2020, 1, 1), .Contrib = "C0" });
        Admin = TDataSnapBroker::New(Company->Db, TDataSnapSession::Open(Company->Db, "ADMIN"));
    }
    static void TearDownTestSuite()
    {
        Admin.reset();
        delete Company;
        Company = nullptr;
    }

    // The applications of an employee under a key ("LV.LeaveApp.BO" or
    // the screen's), on rows of their own.
    template <class I = IBO_LV_App>
    std::shared_ptr<I> Open(const QString& employee, const char* key = "LV.LeaveApp.BO", IDataSnapBrokerPtr broker = nullptr)
    {
        Rows = AppRows(false);
        Rows->Params().Set(QStringLiteral("Code"), TVariant(Base64(employee)));
        Rows->Params().Set(QStringLiteral("Year"), TVariant(2024));
        Rows->Params().Set(QStringLiteral("Entitle"), TVariant(Base64(QStringLiteral("AL=12;MC=14"))));
        Rows->Params().Set(QStringLiteral("BF"), TVariant(Base64(QStringLiteral("AL=;MC=0"))));
        auto store = TDataStore::New(Rows);
        store->SetBroker(broker ? broker : Admin);
        auto bo = IntfCast<I>(TBOFactory::New(QString::fromLatin1(key), store));
        bo->AfterOpen();
        return bo;
    }
    // A new row of a date, a type and (unless null) a day count.
    static void Add(const IBO_LV_AppPtr& app, TDateTime date, const char* type, const char* day = nullptr)
    {
        IntfCast<IDataStoreController>(app)->Append();
        app->SetLeaveDate(date);
        app->SetLeaveType(QString::fromLatin1(type));
        if (day)
            app->SetLeaveDay(B(day));
        IntfCast<IDataStoreController>(app)->Post();
    }

    static inline TPayrollSeed* Company = nullptr;
    static inline IDataSnapBrokerPtr Admin;
    IMemDataSetPtr Rows;
    TAppClockOverride Clock { D(2024, 3, 15) };
    std::shared_ptr<TScriptedQuestions> Questions = std::make_shared<TScriptedQuestions>();
    TQuestionsOverride QuestionsScope { Questions };
};

} // namespace LeaveAppTest
