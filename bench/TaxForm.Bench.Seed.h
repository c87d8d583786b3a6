#pragma once
// The company the yearly tax-form benchmarks run on, and the connection that
// counts what a processor asks of the database; each case's peak resident
// memory of one more run is printed after its rounds (Bench.Memory.h).
//
// SeedTaxFormBenchCompany: employees E00000 .. paid by twelve month-end runs
// of the given year written by direct inserts, twenty lines per employee and
// month (wages, leave, overtime, a deduction with its entry (every fifth
// employee's is zakat), an allowance with a tax code, commission, director's
// fee, bonus, benefits in kind, PCB, CP38, zakat claimed, EPF, SOCSO and
// EIS), and each run's employee information (tax category C1).
//
// TaxFormBenchCompany keeps each company it seeds in a cache folder outside
// the build, keyed by a small company of the same seed, and copies it after.
// Seeding costs about 6 s of a core per 1,000 employees, nearly all inside
// the engine (one in-engine block a month writing the same rows cost the
// same), so 50,000 employees are seeded once, not by every program and run.
//
// TESSALY_BENCH_STATEMENTS=1 prints on stderr each statement of the counted
// runs: its time, its rows and its text (TTaxFormBenchStatementLog).

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <string_view>

#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>

#include "Bench.Measure.h"
#include "Bench.Memory.h"
#include "DB.FieldDefs.h"
#include "Payroll.Seed.h"

// With TESSALY_BENCH_STATEMENTS set, each statement of the counted runs is
// printed to stderr once it is done: its time (a select's from its opening
// to its dataset's end, the fetches included), the rows fetched or
// executions, and its text (the first 400 characters), to read a
// processor's statements one by one.
class TTaxFormBenchStatementLog {
public:
    static bool On() { return qEnvironmentVariableIsSet("TESSALY_BENCH_STATEMENTS"); }
    static void Print(const char* kind, double ms, int64_t count, const QString& sql)
    {
        // The time since the first statement printed shows what lies between them.
        static QElapsedTimer since;
        if (!since.isValid())
            since.start();
        std::fprintf(stderr, "  statement at %8.1f ms %s %9.1f ms %8lld  %s\n", since.nsecsElapsed() / 1e6, kind, ms, static_cast<long long>(count),
            qPrintable(sql.simplified().left(400)));
    }
};

class TTaxFormBenchLoggedRows : public TInterfacedObject, public virtual IDS {
public:
    TTaxFormBenchLoggedRows(IDSPtr inner, QString sql) : FInner(std::move(inner)), FSQL(std::move(sql)) { FTimer.start(); }
    ~TTaxFormBenchLoggedRows() override { TTaxFormBenchStatementLog::Print("open", FTimer.nsecsElapsed() / 1e6, FRows, FSQL); }
    void First() override { FInner->First(); }
    bool Eof() const override { return FInner->Eof(); }
    void Next() override
    {
        ++FRows;
        FInner->Next();
    }
    bool IsEmpty() const override { return FInner->IsEmpty(); }
    int FieldCount() const override { return FInner->FieldCount(); }
    IDSFieldPtr Field(int index) const override { return FInner->Field(index); }
    IDSFieldPtr FieldByName(const QString& name) const override { return FInner->FieldByName(name); }
    IDSFieldPtr FindField(const QString& name) const override { return FInner->FindField(name); }
    QStringList FieldNames() const override { return FInner->FieldNames(); }
    TFieldDefs FieldDefs() const override { return FInner->FieldDefs(); }
    void Close() override { FInner->Close(); }

private:
    IDSPtr FInner;
    QString FSQL;
    QElapsedTimer FTimer;
    int64_t FRows = 0;
};

// The connection the processor runs on, counting what it asks of the
// database; everything else is the company's own connection.
class TTaxFormBenchCountingStatement : public TInterfacedObject, public virtual IDBStatement {
public:
    TTaxFormBenchCountingStatement(IDBStatementPtr inner, int64_t& executions)
        : FInner(std::move(inner))
        , FExecutions(executions)
    {
    }
    ~TTaxFormBenchCountingStatement() override
    {
        if (TTaxFormBenchStatementLog::On() && FCalls > 0)
            TTaxFormBenchStatementLog::Print("prepared", FNanos / 1e6, FCalls, FInner->SQL());
    }
    QString SQL() const override { return FInner->SQL(); }
    int64_t Execute(const TDBParams& params) override
    {
        ++FExecutions;
        ++FCalls;
        QElapsedTimer timer;
        timer.start();
        const int64_t rows = FInner->Execute(params);
        FNanos += timer.nsecsElapsed();
        return rows;
    }
    IDSPtr Open(const TDBParams& params) override
    {
        ++FExecutions;
        if (TTaxFormBenchStatementLog::On())
            return std::make_shared<TTaxFormBenchLoggedRows>(FInner->Open(params), FInner->SQL());
        return FInner->Open(params);
    }

private:
    IDBStatementPtr FInner;
    int64_t& FExecutions;
    int64_t FCalls = 0;
    int64_t FNanos = 0;
};

class TTaxFormBenchCountingConnection : public TInterfacedObject, public virtual IDBConnection {
public:
    explicit TTaxFormBenchCountingConnection(IDBConnectionPtr inner) : FInner(std::move(inner)) {}
    int64_t Statements = 0;
    int64_t PreparedExecutions = 0;

    int64_t NextValue(const QString& series) override { return FInner->NextValue(series); }
    int64_t Reserve(const QString& series, int count) override { return FInner->Reserve(series, count); }
    QString DatabaseName() const override { return FInner->DatabaseName(); }
    bool Connected() const override { return FInner->Connected(); }
    void Close() override { FInner->Close(); }
    IDBTransactionPtr StartTransaction() override { return FInner->StartTransaction(); }
    IDBTransactionPtr StartSnapshot() override { return FInner->StartSnapshot(); }
    IDBTransactionPtr StartNoWait() override { return FInner->StartNoWait(); }
    bool InTransaction() const override { return FInner->InTransaction(); }
    IDBStatementPtr Prepare(const QString& sql) override
    {
        ++Statements;
        return std::make_shared<TTaxFormBenchCountingStatement>(FInner->Prepare(sql), PreparedExecutions);
    }
    int64_t Execute(const QString& sql, const TDBParams& params) override
    {
        ++Statements;
        return Logged(sql, [&] { return FInner->Execute(sql, params); });
    }
    int64_t Execute(const ISQLClausePtr& clause, const TDBParams& params) override
    {
        ++Statements;
        return Logged(RenderSQL(clause).Text, [&] { return FInner->Execute(clause, params); });
    }
    IDSPtr Open(const QString& sql, const TDBParams& params) override
    {
        ++Statements;
        return Rows(sql, FInner->Open(sql, params));
    }
    IDSPtr Open(const ISQLClausePtr& clause, const TDBParams& params) override
    {
        ++Statements;
        return Rows(TTaxFormBenchStatementLog::On() ? RenderSQL(clause).Text : QString(), FInner->Open(clause, params));
    }
    void ExecuteDDL(const QString& sql) override
    {
        ++Statements;
        Logged(sql, [&] {
            FInner->ExecuteDDL(sql);
            return int64_t(0);
        });
    }
    void ExecuteDDL(const QStringList& statements) override
    {
        Statements += statements.size();
        Logged(statements.join(QStringLiteral("; ")), [&] {
            FInner->ExecuteDDL(statements);
            return int64_t(0);
        });
    }
    TFieldDefs GetFieldDefs(const QString& table) override { return FInner->GetFieldDefs(table); }

private:
    IDSPtr Rows(const QString& sql, IDSPtr rows)
    {
        if (TTaxFormBenchStatementLog::On())
            return std::make_shared<TTaxFormBenchLoggedRows>(std::move(rows), sql);
        return rows;
    }
    template <class F>
    int64_t Logged(const QString& sql, F run)
    {
        if (!TTaxFormBenchStatementLog::On())
            return run();
        QElapsedTimer timer;
        timer.start();
        const int64_t rows = run();
        TTaxFormBenchStatementLog::Print("execute", timer.nsecsElapsed() / 1e6, rows, sql);
        return rows;
    }

    IDBConnectionPtr FInner;
};

inline QString TaxFormBenchCode(int i) { return QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0')); }

inline void SeedTaxFormBenchCompany(TPayrollSeed& s, int employees, int year)
{
    {
        const IDBTransactionPtr tx = s.Db->StartTransaction();
        for (int i = 0; i < employees; ++i) {
            TPayrollSeed::TEmployee e;
            e.Code = TaxFormBenchCode(i);
            s.Employee(e);
        }
        s.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Nationality = 'MY', Name = 'N' || Code"));
        tx->Commit();
    }
    struct TLine {
        const char* Type;
        const char* Code;
        int Units; // ringgit
        int Attr;
    };
    // Twenty lines per employee and month, signed as a run stores them.
    static const TLine lines[] = {
        { "WA", nullptr, 3000, 1 | 4 | 8 }, { "PL", nullptr, 100, 1 | 4 }, { "OT", nullptr, 250, 4 | 32 }, { "UL", nullptr, -80, 4 },
        { "DE", nullptr, -40, 4 }, { "CO", nullptr, 300, 1 | 4 }, { "DT", nullptr, 500, 64 }, { "BO", nullptr, 200, 1 | 64 },
        { "AL", nullptr, 150, 4 }, { "TB", "TB.1000", 400, 4 }, { "TB", "TB.5500", 600, 4 }, { "TB", "TB.6000", 50, 4 },
        { "PC", nullptr, -210, 0 }, { "PA", nullptr, -30, 0 }, { "TP", nullptr, -20, 0 }, { "TD", "ZAKAT", -25, 0 },
        { "EW", nullptr, -330, 0 }, { "SE", nullptr, -15, 0 }, { "IE", nullptr, -6, 0 }, { "EA", nullptr, -22, 0 },
    };
    const TDateTime day = TDateTime::EncodeDate(year, 1, 20);
    int64_t key = 50000000;
    for (int month = 1; month <= 12; ++month) {
        const IDBTransactionPtr tx = s.Db->StartTransaction();
        const int64_t run = ++key;
        s.Db->Execute(QStringLiteral("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayYear, PayMonth, IsMonthEnd, Attr) VALUES (?, ?, ?, ?, 1, 1)"),
            { run, TDateTime::EncodeDate(year, month, 28), year, month });
        const IDBStatementPtr trans = s.Db->Prepare(
            QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, ContribAttr) "
                           "VALUES (?, ?, ?, ?, ?, ?, '----', '----', '----', ?, ?)"));
        const IDBStatementPtr deduction = s.Db->Prepare(
            QStringLiteral("INSERT INTO PT_DE (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, "
                           "DeductionType, DeductionAttr, Amount) VALUES (?, ?, ?, ?, 1, ?, '----', '----', '----', '----', ?, 0, 40)"));
        const IDBStatementPtr allowance = s.Db->Prepare(
            QStringLiteral("INSERT INTO PT_AL (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, TaxCode, Amount) "
                           "VALUES (?, ?, ?, ?, 1, ?, '----', '----', '----', '----', 'TA.7000', 150)"));
        const IDBStatementPtr info = s.Db->Prepare(QStringLiteral(
            "INSERT INTO PT_INFO (AutoKey, PRKey, Employee, TaxCategory, PaymentMethod, PayType) VALUES (?, ?, ?, 'C1', '----', 0)"));
        const int64_t firstRow = s.Db->Reserve(QStringLiteral("PT_TRANS"), employees * int(std::size(lines)));
        const int64_t firstInfo = s.Db->Reserve(QStringLiteral("PT_INFO"), employees);
        int64_t row = firstRow;
        for (int i = 0; i < employees; ++i) {
            const QString code = TaxFormBenchCode(i);
            for (const TLine& l : lines) {
                const int64_t transKey = ++key;
                trans->Execute({ row++, run, transKey, QString::fromLatin1(l.Type), l.Code ? TVariant(QString::fromLatin1(l.Code)) : TVariant(), code,
                    Currency::FromUnits(l.Units), l.Attr });
                if (QLatin1String(l.Type) == QLatin1String("DE"))
                    deduction->Execute({ transKey, day, day, day, code, i % 5 == 0 ? 2 : 1 });
                else if (QLatin1String(l.Type) == QLatin1String("AL"))
                    allowance->Execute({ transKey, day, day, day, code });
            }
            info->Execute({ firstInfo + i, run, code });
        }
        tx->Commit();
    }
}

// The folder that keeps seeded companies between runs, outside the build:
// TESSALY_BENCH_CACHE, else the user's cache folder; "off" seeds every run.
inline QString TaxFormBenchCacheDir()
{
    const QString asked = qEnvironmentVariable("TESSALY_BENCH_CACHE");
    if (!asked.isEmpty())
        return asked == QLatin1String("off") ? QString() : asked;
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/tessaly-bench");
}

// What a seeded company depends on, as a digest: the columns, indexes,
// triggers and procedures and every row of every table of a small company
// made by the same seed (the schema, what a new company is given and what
// the seed writes), then the size and year asked.
inline QString TaxFormBenchCompanyKey(int employees, int year)
{
    TPayrollSeed small(QStringLiteral("key.fdb"));
    SeedTaxFormBenchCompany(small, 12, year);
    QCryptographicHash digest(QCryptographicHash::Sha256);
    const auto add = [&](const QString& sql) {
        const IDSPtr ds = small.Db->Open(sql, {});
        digest.addData(ds->FieldNames().join(QLatin1Char(',')).toUtf8());
        for (ds->First(); !ds->Eof(); ds->Next())
            for (int i = 0; i < ds->FieldCount(); ++i) {
                const IDSFieldPtr f = ds->Field(i);
                digest.addData(f->IsNull() ? QByteArray(1, '\1') : f->AsString().toUtf8().append('\0'));
            }
    };
    add(QStringLiteral("SELECT RF.RDB$RELATION_NAME, RF.RDB$FIELD_NAME, RF.RDB$FIELD_POSITION, F.RDB$FIELD_TYPE, F.RDB$FIELD_SUB_TYPE, "
                       "F.RDB$FIELD_LENGTH, F.RDB$FIELD_SCALE, RF.RDB$NULL_FLAG FROM RDB$RELATION_FIELDS RF "
                       "INNER JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE COALESCE(RF.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1, 2"));
    add(QStringLiteral("SELECT I.RDB$INDEX_NAME, I.RDB$RELATION_NAME, I.RDB$UNIQUE_FLAG, I.RDB$INDEX_TYPE, S.RDB$FIELD_NAME, S.RDB$FIELD_POSITION "
                       "FROM RDB$INDICES I INNER JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
                       "WHERE COALESCE(I.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1, 6"));
    add(QStringLiteral("SELECT RDB$TRIGGER_NAME, RDB$TRIGGER_SOURCE FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
    add(QStringLiteral("SELECT RDB$PROCEDURE_NAME, RDB$PROCEDURE_SOURCE FROM RDB$PROCEDURES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
    const IDSPtr tables = small.Db->Open(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                                                        "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL ORDER BY 1"),
        {});
    QStringList names;
    for (tables->First(); !tables->Eof(); tables->Next())
        names << tables->Field(0)->AsString();
    // The names come from the database's own catalogue.
    for (const QString& table : names)
        add(QStringLiteral("SELECT * FROM \"%1\" ORDER BY RDB$DB_KEY").arg(table));
    digest.addData(QStringLiteral("%1 employees, %2").arg(employees).arg(year).toUtf8());
    return QString::fromLatin1(digest.result().toHex().left(16));
}

// The company of SeedTaxFormBenchCompany in s: copied from the cache folder
// when a company of the same key is kept there, else seeded and kept there
// (through a server, or with the cache off, seeded every run). Prints which,
// naming the file. The kept file is written under another name and renamed,
// so that programs running side by side never copy half a company.
inline void TaxFormBenchCompany(TPayrollSeed& s, int employees, int year)
{
    const QString dir = TaxFormBenchCacheDir();
    if (dir.isEmpty() || !qEnvironmentVariable("TESSALY_TEST_SERVER").isEmpty()) {
        SeedTaxFormBenchCompany(s, employees, year);
        return;
    }
    if (!QDir().mkpath(dir))
        throw EDBError(QStringLiteral("Cannot make the folder %1").arg(dir));
    const QString kept = QStringLiteral("%1/taxform-%2-%3-%4.fdb").arg(dir).arg(year).arg(employees).arg(TaxFormBenchCompanyKey(employees, year));
    if (QFile::exists(kept)) {
        s.Db->Close();
        QFile::remove(s.FilePath());
        if (!QFile::copy(kept, s.FilePath()))
            throw EDBError(QStringLiteral("Cannot copy %1").arg(kept));
        s.Db = s.Connect();
        std::printf("  company copied from %s\n", qPrintable(kept));
        return;
    }
    SeedTaxFormBenchCompany(s, employees, year);
    s.Db->Close();
    const QString part = QStringLiteral("%1.part-%2").arg(kept).arg(QCoreApplication::applicationPid());
    QFile::remove(part);
    if (!QFile::copy(s.FilePath(), part) || !QFile::rename(part, kept)) {
        QFile::remove(part);
        std::printf("  company not kept: %s cannot be written\n", qPrintable(kept));
    } else {
        std::printf("  company kept in %s\n", qPrintable(kept));
    }
    s.Db = s.Connect();
}

// ", SUM(...) AS m1, ..." : the twelve month sums of B.Amount by A.PayMonth.
inline QString TaxFormBenchMonthColumns()
{
    QString months;
    for (int m = 1; m <= 12; ++m)
        months += QStringLiteral(", SUM(CASE A.PayMonth WHEN %1 THEN B.Amount ELSE 0 END) AS m%1").arg(m);
    return months;
}

// The employees a dataset's rows name.
inline int TaxFormBenchEmployees(IMemDataSet& rows)
{
    std::set<QString> employees;
    for (rows.First(); !rows.Eof(); rows.Next())
        employees.insert(rows.FieldByName(QStringLiteral("Employee"))->AsString());
    return int(employees.size());
}

// Each employee's twelve month sums of the year per pay-item type and
// remuneration kind, ordered by employee, as one select copied into a
// memory dataset; answers the employees found.
inline int TaxFormBenchMonthSums(const IDBConnectionPtr& db, int year)
{
    const IMemDataSetPtr payroll = TMemDataSet::New(QStringLiteral("Payroll"));
    payroll->CopyFrom(*db->Open(QStringLiteral("SELECT B.Employee, B.PIType, BIN_AND(B.ContribAttr, 76) AS Kind%1 "
                                               "FROM PT_PROCESS A INNER JOIN PT_TRANS B ON A.PRKey = B.PRKey "
                                               "WHERE A.PayYear = ? GROUP BY B.Employee, B.PIType, BIN_AND(B.ContribAttr, 76)")
                                    .arg(TaxFormBenchMonthColumns()),
        { year }));
    payroll->Sort(QStringLiteral("Employee;PIType"));
    return TaxFormBenchEmployees(*payroll);
}

// One input of a form's boxes: an employee's year sum of one pay-item type
// and code of one remuneration kind (BIN_AND(ContribAttr, 76) not zero),
// a deduction's apart by its deduction type (-1 where it has no entry).
struct TTaxFormBenchInput {
    QString Type, Code;
    bool Remuneration = false;
    int DeductionType = -1;
};

// A box of a form: its name and the sign each input adds to it with (0:
// not at all).
struct TTaxFormBenchBox {
    const char* Name;
    std::function<int(const TTaxFormBenchInput&)> Sign;
};

// The cheapest query of the figures of an EA-base form: the box inputs, each
// employee's year sums grouped by pay-item type, code and remuneration kind
// (the deductions apart, joined to their entries for the deduction type),
// and the employees' names, then added up into the form's boxes by plain
// C++ and copied into a memory dataset sorted by name; answers the rows.
// Grouping the lines first and adding the boxes after is some four times
// cheaper in the engine than one select summing every box with a CASE per
// line, joined to the deductions and the employees line by line.
inline int TaxFormBenchBoxes(const IDBConnectionPtr& db, int year, const std::vector<TTaxFormBenchBox>& boxes)
{
    struct TEmployee {
        QString Name;
        std::vector<Currency> Sums;
    };
    QHash<QString, TEmployee> employees;
    const auto add = [&](const QString& employee, const TTaxFormBenchInput& input, Currency amount) {
        TEmployee& e = employees[employee];
        if (e.Sums.empty())
            e.Sums.assign(boxes.size(), Currency());
        for (size_t i = 0; i < boxes.size(); ++i)
            if (const int sign = boxes[i].Sign(input))
                e.Sums[i] = sign > 0 ? e.Sums[i] + amount : e.Sums[i] - amount;
    };
    {
        const IDSPtr rows = db->Open(QStringLiteral("SELECT B.Employee, B.PIType, B.PICode, BIN_AND(B.ContribAttr, 76), SUM(B.Amount) "
                                                    "FROM PT_PROCESS A INNER JOIN PT_TRANS B ON A.PRKey = B.PRKey "
                                                    "WHERE A.PayYear = ? AND B.PIType <> 'DE' GROUP BY 1, 2, 3, 4"),
            { year });
        const IDSFieldPtr employee = rows->Field(0), type = rows->Field(1), code = rows->Field(2), kind = rows->Field(3), sum = rows->Field(4);
        for (; !rows->Eof(); rows->Next())
            add(employee->AsString(), { type->AsString(), code->AsString(), kind->AsInteger() != 0, -1 }, sum->AsCurrency());
    }
    {
        const IDSPtr rows = db->Open(QStringLiteral("SELECT B.Employee, D.DeductionType, BIN_AND(B.ContribAttr, 76), SUM(B.Amount) "
                                                    "FROM PT_PROCESS A INNER JOIN PT_TRANS B ON A.PRKey = B.PRKey "
                                                    "LEFT OUTER JOIN PT_DE D ON D.TransKey = B.TransKey "
                                                    "WHERE A.PayYear = ? AND B.PIType = 'DE' GROUP BY 1, 2, 3"),
            { year });
        const IDSFieldPtr employee = rows->Field(0), deduction = rows->Field(1), kind = rows->Field(2), sum = rows->Field(3);
        for (; !rows->Eof(); rows->Next())
            add(employee->AsString(), { QStringLiteral("DE"), QString(), kind->AsInteger() != 0, deduction->IsNull() ? -1 : deduction->AsInteger() },
                sum->AsCurrency());
    }
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    main->AddField(NewFieldDef(QStringLiteral("Employee"), TFieldType::String, 30));
    main->AddField(NewFieldDef(QStringLiteral("Name"), TFieldType::String, 160));
    for (const TTaxFormBenchBox& b : boxes)
        main->AddField(NewFieldDef(QLatin1String(b.Name), TFieldType::Decimal, 0, 4));
    main->Reserve(int(employees.size()));
    const IDSPtr names = db->Open(QStringLiteral("SELECT Code, Name FROM HR_EMP"), {});
    for (const IDSFieldPtr code = names->Field(0), name = names->Field(1); !names->Eof(); names->Next()) {
        const auto it = employees.constFind(code->AsString());
        if (it == employees.constEnd())
            continue;
        main->Append();
        main->SetValue(0, code->AsString());
        main->SetValue(1, name->AsString());
        for (size_t i = 0; i < boxes.size(); ++i)
            main->SetValue(int(i) + 2, it->Sums[i]);
        main->Post();
    }
    main->Sort(QStringLiteral("Name"));
    return main->RecordCount();
}

// Box rules of the EA-base references, over one input.
inline bool TaxFormBenchIn(const QString& value, std::initializer_list<const char*> list)
{
    return std::any_of(list.begin(), list.end(), [&](const char* v) { return value == QLatin1String(v); });
}
// Remuneration of a type, a deduction other than zakat's included.
inline int TaxFormBenchPaid(const TTaxFormBenchInput& i, std::initializer_list<const char*> types, bool deductions)
{
    if (!i.Remuneration)
        return 0;
    if (i.Type == u"DE")
        return deductions && i.DeductionType >= 0 && i.DeductionType != 2 ? 1 : 0;
    return TaxFormBenchIn(i.Type, types) ? 1 : 0;
}
// A tax benefit of one of the codes, as remuneration.
inline int TaxFormBenchBenefit(const TTaxFormBenchInput& i, std::initializer_list<const char*> codes)
{
    return i.Remuneration && i.Type == u"TB" && TaxFormBenchIn(i.Code, codes) ? 1 : 0;
}
inline int TaxFormBenchType(const TTaxFormBenchInput& i, std::initializer_list<const char*> types)
{
    return TaxFormBenchIn(i.Type, types) ? 1 : 0;
}
inline int TaxFormBenchZakat(const TTaxFormBenchInput& i)
{
    return i.Type == u"DE" && i.DeductionType == 2 ? 1 : 0;
}
inline int TaxFormBenchRelief(const TTaxFormBenchInput& i)
{
    return i.Type == u"TD" && TaxFormBenchIn(i.Code, { "ZAKAT", "DEPARTURE.LEVY" }) ? 1 : 0;
}

// The CP8D columns of the 2016 layout (CP8D of 2022 has the same figures).
inline const std::vector<TTaxFormBenchBox>& TaxFormBenchCP8D2016Boxes()
{
    static const std::vector<TTaxFormBenchBox> boxes {
        { "C_I", [](const TTaxFormBenchInput& i) {
             return TaxFormBenchPaid(i, { "WA", "AL", "OT", "CO", "PL", "DT", "BO", "UL", "TB" }, true) | TaxFormBenchType(i, { "RC" });
         } },
        { "C_J", [](const TTaxFormBenchInput& i) {
             return TaxFormBenchBenefit(i, { "TB.1000", "TB.1500", "TB.2000", "TB.2500", "TB.3000", "TB.3500", "TB.4000", "TB.4500", "TB.5000" });
         } },
        { "C_K", [](const TTaxFormBenchInput& i) { return TaxFormBenchBenefit(i, { "TB.5500" }); } },
        { "C_L", [](const TTaxFormBenchInput& i) { return TaxFormBenchBenefit(i, { "TB.6000" }); } },
        { "C_M", [](const TTaxFormBenchInput& i) { return -TaxFormBenchType(i, { "XC" }); } },
        { "C_O", [](const TTaxFormBenchInput& i) { return i.Type == u"TD" && i.Code == u"ZAKAT" ? 1 : 0; } },
        { "C_P", [](const TTaxFormBenchInput& i) { return TaxFormBenchType(i, { "EW", "EA" }); } },
        { "C_Q", TaxFormBenchZakat },
        { "C_R", [](const TTaxFormBenchInput& i) { return TaxFormBenchType(i, { "PC", "PA" }); } },
        { "C_S", [](const TTaxFormBenchInput& i) { return TaxFormBenchType(i, { "TP" }); } },
    };
    return boxes;
}

// One processor of a tax-form benchmark, and the hand-written select of
// the same sums; each answers the rows it found.
struct TTaxFormBenchCase {
    QString Processor;
    std::function<int(const IDBConnectionPtr&)> Run;
    std::function<int(const IDBConnectionPtr&)> Direct;
    double Goal = 0; // the most the ratio may be; 0 where none is set
    // The report printed into a PDF by batches of employees, as the report
    // window prints one whose processor allows it: where set, its peak
    // carries the memory goal, and the processor's whole run (every row at
    // once, as the data form shows them) is printed without one.
    std::function<int(const IDBConnectionPtr&)> Print = nullptr;
};

// A tax-form benchmark: for each size asked, the company seeded for the
// year, then for each case the statements of one run of the processor
// counted and rounds of the processor beside the hand-written select.
// "--case NAME" keeps the cases whose processor's name starts with NAME,
// so that the slower ones of a program can run side by side.
inline int TaxFormBenchMain(int argc, char** argv, int year, std::vector<TTaxFormBenchCase> cases)
{
    std::vector<char*> sizes { argv[0] };
    QStringList kept;
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--case" && i + 1 < argc)
            kept << QString::fromLocal8Bit(argv[++i]);
        else
            sizes.push_back(argv[i]);
    if (!kept.isEmpty())
        std::erase_if(cases, [&](const TTaxFormBenchCase& c) {
            return std::none_of(kept.begin(), kept.end(), [&](const QString& name) { return c.Processor.startsWith(name); });
        });
    if (cases.empty()) {
        std::fprintf(stderr, "no case named %s\n", qPrintable(kept.join(QStringLiteral(", "))));
        return 2;
    }
    argc = int(sizes.size());
    argv = sizes.data();
    std::vector<TBenchPeakGoal> peaks, printPeaks;
    for (const TTaxFormBenchCase& c : cases) {
        peaks.emplace_back(c.Processor.toStdString() + ", peak resident memory", !c.Print);
        printPeaks.emplace_back(c.Processor.toStdString() + ", printed by batches into a PDF, peak resident memory");
    }
    return BenchRun<TPayrollSeed>(
        argc, argv, [year](TPayrollSeed& seed, int employees) { TaxFormBenchCompany(seed, employees, year); return 0; },
        [&](TPayrollSeed& seed, int employees, int rounds, int) {
            std::printf("  %lld PT_TRANS rows\n", static_cast<long long>(seed.Count(QStringLiteral("SELECT COUNT(*) FROM PT_TRANS"))));
            // The first size's counted run comes first and warms the
            // process (the processors' packages load); a larger size counts
            // the run its peak is taken of, one run fewer of 50,000.
            const bool first = peaks[0].Empty();
            for (size_t i = 0; i < cases.size(); ++i) {
                const TTaxFormBenchCase& c = cases[i];
                const auto counting = std::make_shared<TTaxFormBenchCountingConnection>(seed.Db);
                const auto printCount = [&] {
                    std::printf("  %s: statements of one run: %lld prepared or opened, %lld executions of prepared ones\n", qPrintable(c.Processor),
                        static_cast<long long>(counting->Statements), static_cast<long long>(counting->PreparedExecutions));
                };
                if (first) {
                    c.Run(counting);
                    printCount();
                    // The statements of a warm run, its whole time last.
                    if (TTaxFormBenchStatementLog::On()) {
                        std::fprintf(stderr, "  a warm run:\n");
                        QElapsedTimer whole;
                        whole.start();
                        c.Run(counting);
                        TTaxFormBenchStatementLog::Print("run", whole.nsecsElapsed() / 1e6, 0, c.Processor);
                    }
                }

                int rows = 0, directRows = 0;
                const TBenchRounds measured = BenchInterleaved(
                    rounds, [&] { rows = c.Run(seed.Db); }, [&] { directRows = c.Direct(seed.Db); });
                if (rows != directRows)
                    std::printf("  the direct side found %d rows, the processor %d\n", directRows, rows);
                BenchPrintRounds(QStringLiteral("%1, %2 employees, %3 rows of Main").arg(c.Processor).arg(employees).arg(rows), measured);
                BenchResult(c.Processor.toStdString() + ", against a grouped select", employees, measured.Ratios, c.Goal);
                if (first) {
                    peaks[i].Add(employees, BenchPeakOf([&] { c.Run(seed.Db); }));
                } else {
                    peaks[i].Add(employees, BenchPeakOf([&] { c.Run(counting); }));
                    printCount();
                }
                if (c.Print) {
                    QElapsedTimer printed;
                    printed.start();
                    int pages = 0;
                    printPeaks[i].Add(employees, BenchPeakOf([&] { pages = c.Print(seed.Db); }));
                    std::printf("  %s printed by batches: %d pages in %.1f s\n", qPrintable(c.Processor), pages, printed.nsecsElapsed() / 1e9);
                }
            }
        });
}
