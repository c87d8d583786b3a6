#pragma once
// Pay runs and pay lines written by hand into a test company, for the tests
// of the yearly tax-form processors, and the rows those processors give read
// back as text. A fixture derives from TTaxFormLines<itself>, so its company
// and its keys are its own.

#include <gtest/gtest.h>

#include "DB.MemDataSet.h"
#include "Payroll.Seed.h"
#include "Values.h"

template <class Fixture>
class TTaxFormLines {
public:
    static inline TPayrollSeed* Seed = nullptr;
    static inline int64_t NextKey = 9000000;

    // A month-end run of the month that computed PCB; its PRKey.
    static int64_t Run(int year, int month)
    {
        const int64_t key = ++NextKey;
        Seed->Db->Execute("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayYear, PayMonth, IsMonthEnd, Attr, ContribAttr) VALUES (?, ?, ?, ?, 1, 1, 68)",
            { key, TDateTime::EncodeDate(year, month, 28), year, month });
        return key;
    }
    // A pay line; its TransKey (transKey when given, else a new one).
    static int64_t Trans(int64_t run, const char* type, const char* employee, const char* amount, int contribAttr, const char* code = nullptr,
        int64_t transKey = 0)
    {
        const int64_t key = transKey ? transKey : ++NextKey;
        Seed->Db->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, ContribAttr) "
                          "VALUES (?, ?, ?, ?, ?, ?, '----', '----', '----', ?, ?)",
            { Seed->Db->NextValue("PT_TRANS"), run, key, QString::fromLatin1(type), code ? TVariant(QString::fromLatin1(code)) : TVariant(),
                QString::fromLatin1(employee), Currency::Parse(QString::fromLatin1(amount)), contribAttr });
        return key;
    }
    // A deduction line with its entry of the type (2: zakat).
    static void Deduction(int64_t run, const char* employee, const char* amount, int type, int contribAttr)
    {
        const int64_t key = Trans(run, "DE", employee, amount, contribAttr);
        const TDateTime day = TDateTime::EncodeDate(2020, 1, 20);
        Seed->Db->Execute("INSERT INTO PT_DE (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, "
                          "DeductionType, DeductionAttr, Amount) VALUES (?, ?, ?, ?, 1, ?, '----', '----', '----', '----', ?, 0, ?)",
            { key, day, day, day, QString::fromLatin1(employee), type, Currency::Parse(QString::fromLatin1(amount)).Abs() });
    }
    // An allowance line with its entry of the tax code.
    static void Allowance(int64_t run, const char* employee, const char* amount, int contribAttr, const char* taxCode)
    {
        const int64_t key = Trans(run, "AL", employee, amount, contribAttr);
        const TDateTime day = TDateTime::EncodeDate(2020, 1, 20);
        Seed->Db->Execute("INSERT INTO PT_AL (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, TaxCode, Amount) "
                          "VALUES (?, ?, ?, ?, 1, ?, '----', '----', '----', '----', ?, ?)",
            { key, day, day, day, QString::fromLatin1(employee), QString::fromLatin1(taxCode), Currency::Parse(QString::fromLatin1(amount)) });
    }
    // A bonus (PT_BO) or director's fee (PT_DT) with its entry of the pay
    // year, counting for tax; its TransKey, which the EPF and PCB lines paid
    // on it share.
    static int64_t Entry(int64_t run, const char* table, const char* employee, const char* amount, int payYear, int arrear)
    {
        const int64_t key = Trans(run, QByteArray(table) == "PT_BO" ? "BO" : "DT", employee, amount, 4);
        const TDateTime day = TDateTime::EncodeDate(2010, 1, 20);
        Seed->Db->Execute(QStringLiteral("INSERT INTO %1 (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, PayYear, "
                                         "Arrear, ContribAttr) VALUES (?, ?, ?, ?, ?, '----', '----', '----', ?, ?, 4)")
                              .arg(QString::fromLatin1(table)),
            { key, day, day, day, QString::fromLatin1(employee), payYear, arrear });
        return key;
    }
    // The run's information row of the employee with his tax category and
    // that many children counted.
    static void Info(int64_t run, const char* employee, const char* category, int children)
    {
        Seed->Db->Execute("INSERT INTO PT_INFO (AutoKey, PRKey, Employee, TaxCategory, PaymentMethod, PayType) VALUES (?, ?, ?, ?, '----', 0)",
            { Seed->Db->NextValue("PT_INFO"), run, QString::fromLatin1(employee), category ? TVariant(QString::fromLatin1(category)) : TVariant() });
        for (int i = 0; i < children; ++i)
            Seed->Db->Execute("INSERT INTO PT_INFO_CHILD (AutoKey, PRKey, AutoPost, Employee, RefKey, TaxCode, Rate) VALUES (?, ?, 1, ?, ?, 'TC.1000', 1)",
                { Seed->Db->NextValue("PT_INFO_CHILD"), run, QString::fromLatin1(employee), int64_t(i + 1) });
    }
    // A child on the employee's record.
    static void Child(const char* employee, TDateTime dob, const char* taxCode)
    {
        Seed->Db->Execute("INSERT INTO HR_EMP_CHILD (AutoKey, Code, Name, DOB, Rate, TaxCode) VALUES (?, ?, 'Child', ?, 1, ?)",
            { Seed->Db->NextValue("HR_EMP_CHILD"), QString::fromLatin1(employee), dob, QString::fromLatin1(taxCode) });
    }

    static IValuePtr Codes(const QStringList& codes)
    {
        const IValueListPtr list = TValueList::New();
        for (const auto& c : codes)
            list->Add(TValueString::New(c));
        return list;
    }
    // The current row as "field field", amounts with two decimals, nulls as
    // "null".
    static QString Row(const IDS& ds, const QStringList& fields)
    {
        QStringList row;
        for (const QString& f : fields) {
            const IDSFieldPtr field = ds.FieldByName(f);
            row << (field->IsNull() ? QStringLiteral("null")
                        : field->Def().DataType == TFieldType::Decimal ? field->AsCurrency().ToString(2)
                                                                       : field->AsString());
        }
        return row.join(u' ');
    }
    // Every row, as "field field | field field".
    static std::string Rows(const IMemDataSetPtr& ds, const QStringList& fields)
    {
        QStringList rows;
        for (ds->First(); !ds->Eof(); ds->Next())
            rows << Row(*ds, fields);
        ds->First();
        return rows.join(QStringLiteral(" | ")).toStdString();
    }
};
