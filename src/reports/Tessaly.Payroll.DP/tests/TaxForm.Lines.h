#pragma once
// Pay runs and pay lines written by hand into a test company, for the tests
// of the yearly tax-form processors, and the rows those processors give read
// back as text. A fixture derives from TTaxFormLines<itself>, so its company,
// its keys and its defaults are its own.

#include <gtest/gtest.h>

#include "DB.MemDataSet.h"
#include "Payroll.Seed.h"
#include "Values.h"

struct TTaxFormLineDefaults {
    TVariant ItemCode; // the PICode of a line given no code
    // Attr and ContribAttr of a run: one that computed PCB.
    TVariant RunAttr = 1;
    TVariant RunContribAttr = 68;
    TDateTime EntryDay = TDateTime::EncodeDate(2020, 1, 20); // of deductions and allowances
    TDateTime FeeEntryDay = TDateTime::EncodeDate(2010, 1, 20); // of bonuses and director's fees
};

template <class Fixture>
class TTaxFormLines {
public:
    static inline TPayrollSeed* Seed = nullptr;
    static inline int64_t NextKey = 9000000;

    // What the writers put where a test gives nothing; a fixture whose
    // company was written otherwise sets its own before it writes.
    static inline TTaxFormLineDefaults Defaults;

    // A month-end run of the month; its PRKey.
    static int64_t Run(int year, int month)
    {
        const int64_t key = ++NextKey;
        Seed->Db->Execute("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayYear, PayMonth, IsMonthEnd, Attr, ContribAttr) VALUES (?, ?, ?, ?, 1, ?, ?)",
            { key, TDateTime::EncodeDate(year, month, 28), year, month, Defaults.RunAttr, Defaults.RunContribAttr });
        return key;
    }
    // A pay line; its TransKey (transKey when given, else a new one).
    static int64_t Trans(int64_t run, const char* type, const char* employee, const char* amount, int contribAttr = 0, const char* code = nullptr,
        int64_t transKey = 0)
    {
        const int64_t key = transKey ? transKey : ++NextKey;
        Seed->Db->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, ContribAttr) "
                          "VALUES (?, ?, ?, ?, ?, ?, '----', '----', '----', ?, ?)",
            { Seed->Db->NextValue("PT_TRANS"), run, key, QString::fromLatin1(type), code ? TVariant(QString::fromLatin1(code)) : Defaults.ItemCode,
                QString::fromLatin1(employee), Currency::Parse(QString::fromLatin1(amount)), contribAttr });
        return key;
    }
    // A deduction line with its entry of the type (2: zakat) and the code
    // (the line's item code too; "----" when none is given).
    static void Deduction(int64_t run, const char* employee, const char* amount, int type, int contribAttr, const char* code = nullptr)
    {
        const int64_t key = Trans(run, "DE", employee, amount, contribAttr, code);
        const TDateTime day = Defaults.EntryDay;
        Seed->Db->Execute("INSERT INTO PT_DE (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, "
                          "DeductionType, DeductionAttr, Amount) VALUES (?, ?, ?, ?, 1, ?, '----', '----', '----', ?, ?, 0, ?)",
            { key, day, day, day, QString::fromLatin1(employee), QString::fromLatin1(code ? code : "----"), type,
                Currency::Parse(QString::fromLatin1(amount)).Abs() });
    }
    // An allowance line with its entry of the tax code (none: null) and the
    // code (the line's item code too; "----" when none is given). The entry
    // carries the line's bits, as the pay run writes it.
    static void Allowance(int64_t run, const char* employee, const char* amount, int contribAttr, const char* taxCode, const char* code = nullptr)
    {
        const int64_t key = Trans(run, "AL", employee, amount, contribAttr, code);
        const TDateTime day = Defaults.EntryDay;
        Seed->Db->Execute("INSERT INTO PT_AL (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, TaxCode, Amount, "
                          "ContribAttr) VALUES (?, ?, ?, ?, 1, ?, '----', '----', '----', ?, ?, ?, ?)",
            { key, day, day, day, QString::fromLatin1(employee), QString::fromLatin1(code ? code : "----"),
                taxCode ? TVariant(QString::fromLatin1(taxCode)) : TVariant(), Currency::Parse(QString::fromLatin1(amount)), contribAttr });
    }
    // A bonus (PT_BO) or director's fee (PT_DT) with its entry of the pay
    // year, counting for tax; its TransKey, which the EPF and PCB lines paid
    // on it share.
    static int64_t Entry(int64_t run, const char* table, const char* employee, const char* amount, int payYear, int arrear)
    {
        const int64_t key = Trans(run, QByteArray(table) == "PT_BO" ? "BO" : "DT", employee, amount, 4);
        const TDateTime day = Defaults.FeeEntryDay;
        Seed->Db->Execute(QStringLiteral("INSERT INTO %1 (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, PayYear, "
                                         "Arrear, ContribAttr) VALUES (?, ?, ?, ?, ?, '----', '----', '----', ?, ?, 4)")
                              .arg(QString::fromLatin1(table)),
            { key, day, day, day, QString::fromLatin1(employee), payYear, arrear });
        return key;
    }
    // The run's information row of the employee with his tax category and
    // that many children counted.
    static void Info(int64_t run, const char* employee, const char* category, int children, int payType = 0)
    {
        Seed->Db->Execute("INSERT INTO PT_INFO (AutoKey, PRKey, Employee, TaxCategory, PaymentMethod, PayType) VALUES (?, ?, ?, ?, '----', ?)",
            { Seed->Db->NextValue("PT_INFO"), run, QString::fromLatin1(employee), category ? TVariant(QString::fromLatin1(category)) : TVariant(),
                payType });
        for (int i = 0; i < children; ++i)
            Seed->Db->Execute("INSERT INTO PT_INFO_CHILD (AutoKey, PRKey, AutoPost, Employee, RefKey, TaxCode, Rate) VALUES (?, ?, 1, ?, ?, 'TC.1000', 1)",
                { Seed->Db->NextValue("PT_INFO_CHILD"), run, QString::fromLatin1(employee), int64_t(i + 1) });
    }
    // A year of every kind of pay line of E1 (runs in March and June, and
    // one ten years before), his run information of March and June, and E2's
    // March wages: what the EA and CP8D layouts are both read over. Gives
    // March's run for the lines a test adds.
    static int64_t EveryLineKindOfAYear(int year, const char* marchWage)
    {
        const int64_t m = Run(year, 3), j = Run(year, 6), before = Run(year - 10, 12);
        Trans(before, "WA", "E1", "5000", 4);
        Trans(m, "WA", "E1", marchWage, 4);
        Trans(m, "WA", "E1", "999", 1); // EPF only: no tax bit
        Trans(m, "PL", "E1", "200", 4);
        Trans(j, "OT", "E1", "100", 64);
        Trans(j, "UL", "E1", "-50", 8);
        Deduction(m, "E1", "-40", 1, 4);
        Deduction(m, "E1", "-25", 1, 1); // no tax bit
        Deduction(j, "E1", "-30", 2, 4); // zakat
        Trans(m, "DT", "E1", "500", 4);
        Trans(m, "CO", "E1", "300", 8);
        Trans(j, "BO", "E1", "1000", 64);
        Allowance(m, "E1", "400", 4, "TA.7000");
        Trans(m, "AL", "E1", "77", 0);
        Trans(m, "TB", "E1", "600", 4, "TB.6000");
        Trans(m, "TB", "E1", "250", 4, "TB.1000");
        Trans(j, "TB", "E1", "150", 4, "TB.4000");
        Trans(j, "TB", "E1", "700", 4, "TB.5500");
        Trans(j, "TB", "E1", "90", 1, "TB.5000"); // no tax bit
        Trans(j, "RC", "E1", "800", 0);
        Trans(j, "XC", "E1", "-900", 0);
        Trans(m, "PC", "E1", "-300", 0);
        Trans(j, "PA", "E1", "-100", 0);
        Trans(j, "PB", "E1", "-55", 0); // in no box of either layout
        Trans(m, "TP", "E1", "-20", 0);
        Trans(m, "TD", "E1", "-60", 0, "ZAKAT");
        Trans(j, "TD", "E1", "-35", 0, "DEPARTURE.LEVY");
        Trans(m, "TD", "E1", "-500", 0, "TD.1000"); // a relief claimed: in no box
        Trans(m, "EW", "E1", "-330", 0);
        Trans(j, "EA", "E1", "-110", 0);
        Trans(m, "SE", "E1", "-19.75", 0);
        Trans(m, "IE", "E1", "-7.90", 0);
        Info(m, "E1", nullptr, 0);
        Info(j, "E1", "C2.KA3", 2);
        Trans(m, "WA", "E2", "1000", 4);
        Trans(m, "IE", "E2", "-3.50", 0);
        return m;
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
