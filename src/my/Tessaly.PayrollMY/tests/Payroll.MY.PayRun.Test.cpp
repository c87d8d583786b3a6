// The statements of a pay run without a database: the row builders, the pay
// transaction and its converters and writers, and the shared sub-processors
// on typed-in payrolls and in-memory input datasets.

#include <gtest/gtest.h>

#include "DB.Delta.h"
#include "DB.MemDataSet.h"
#include "Payroll.Claim.h"
#include "Payroll.Core.MY.h"
#include "Payroll.Frequency.h"
#include "Payroll.MY.Attribute.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.MY.SQL.h"
#include "Payroll.MY.Trans.h"
#include "Payroll.MY2009.h"
#include "Payroll.Processor.h"
#include "Payroll.SubProcessor.MY.h"
#include "SQL.Clauses.h"

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& s, std::ostream* os)
{
    *os << s.join(QStringLiteral(", ")).toStdString();
}

namespace {

constexpr int EPF = 1, SOCSO = 2, PCB = 4, OT = 32, EIS = 128;
constexpr int Normal = EPF | SOCSO | PCB | EIS;
constexpr int64_t RunKey = 77;

// A statement as "text | value, value, ...": the columns in order and what
// each binds.
std::string Dump(const ISQLClausePtr& clause)
{
    const TSQLStatement s = RenderSQL(clause);
    QStringList values;
    for (const TVariant& v : s.Params)
        values << (v.IsNull() ? QStringLiteral("<null>") : v.AsString());
    return (s.Text + QStringLiteral(" | ") + values.join(QStringLiteral(", "))).toStdString();
}

std::vector<std::string> Dump(const ISQLClausesPtr& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list->Count(); ++i)
        out.push_back(Dump(list->Get(i)));
    return out;
}

// Every money value of the list is whole sen: the data layer refuses more
// decimals for a two-decimal column and would stop the run.
void ExpectWholeSen(const ISQLClausesPtr& list)
{
    for (int i = 0; i < list->Count(); ++i)
        for (const TVariant& v : RenderSQL(list->Get(i)).Params) {
            if (v.GetKind() == TVariant::Kind::Currency) {
                EXPECT_EQ(v.AsCurrency().Raw() % 100, 0) << Dump(list->Get(i));
            }
        }
}

IMY_PayrollItemAttributesPtr AttributesOf(const IPayrollItemPtr& item)
{
    return IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes());
}

template <class T>
std::shared_ptr<T> NewItem(Currency value, const char* code, int bits)
{
    auto item = std::make_shared<T>(value);
    item->SetCode(QString::fromLatin1(code));
    if (item->GetAttributes())
        AttributesOf(item)->SetContribAttr(bits);
    return item;
}

// A June 2024 run: process date 30 June, the window 1 to 30 June, a share
// of the month of pct percent.
struct TRunFixture {
    IMY_PayrollFrequencyItemPtr Item = TMY_PayrollFrequencyItem::New();
    IPayrollProcessorPtr Processor;
    explicit TRunFixture(Currency pct = 100_cur, int year = 2024, int month = 6)
    {
        Item->SetSeq(1);
        Item->SetPayrollYear(year);
        Item->SetPayrollMonth(month);
        Item->SetCutOffDay(31);
        Item->SetIsMonthEnd(pct == 100_cur);
        Item->GetUTDContrib()->SetValue(pct);
        Item->SetProcessDate(TDateTime::EncodeDate(year, month, 28));
        Item->SetCalcDateFrom(TDateTime::EncodeDate(year, month, 1));
        Item->SetCalcDateTo(TDateTime::EndOfMonth(year, month).DateOnly());
        const IPayrollFrequencyPtr frequency = TPayrollFrequency::New(QStringLiteral("MONTHLY"));
        frequency->Add(Item);
        Processor = std::make_shared<TPayrollProcessor>(frequency);
        Processor->SetFrequencySeq(1);
    }
};

IMY_PayrollAttributePtr NewAttribute(const char* employee = "E001")
{
    const auto attribute = TMY_PayrollAttribute::New();
    attribute->SetEmployee(QString::fromLatin1(employee));
    attribute->SetProject(QStringLiteral("P1"));
    attribute->SetJob(QStringLiteral("J1"));
    attribute->SetTask(QStringLiteral("T1"));
    attribute->SetWorkingDayPerMonth(26_cur);
    attribute->SetWorkingHourPerDay(8_cur);
    attribute->GetWages()->SetValue(2600_cur);
    IntfCast<IPI_Wages>(attribute->GetWages())->SetRate(TBcd(2600));
    IntfCast<IPICode>(attribute->GetWages())->SetCode(QStringLiteral("BASIC"));
    AttributesOf(attribute->GetWages())->SetContribAttr(Normal | OT);
    return attribute;
}

IMY_Payroll_2009Ptr NewPayroll(const TRunFixture& run, const IMY_PayrollAttributePtr& attribute)
{
    return TMY_Payroll_2009::New(attribute, run.Item);
}

TFieldDef Def(const char* name, TFieldType type, int size = 0, int scale = 0)
{
    TFieldDef d;
    d.Name = QString::fromLatin1(name);
    d.DataType = type;
    d.Size = size;
    d.Precision = type == TFieldType::Decimal ? 18 : 0;
    d.Scale = scale;
    return d;
}

} // namespace

// ---- Row builders ----

// Each builder lists its table's columns in their fixed order and binds every
// value; the column sets that differ between tables are the ones callers rely
// on (no Code in PT_PC, no ContribAttr in PT_EP, PT_SO and PT_PC, Attr but
// no references in PT_TD).
TEST(PayRunStatements, BuildersListTheirColumnsInOrderAndBindEveryValue)
{
    const TDateTime d = TDateTime::EncodeDate(2024, 6, 28), p = TDateTime::EncodeDate(2024, 6, 30);
    const QString head = QStringLiteral("TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task");
    const std::string headValues = "0, 2024-06-28, 2024-06-28, 2024-06-30, 1, E001, P1, J1, T1";
    struct Case {
        const char* name;
        ISQLClausePtr statement;
        std::string expected;
    };
    auto insert = [&](const char* table, const char* columns, const char* marks, const char* values) {
        return "INSERT INTO " + std::string(table) + " (" + head.toStdString() + columns + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?"
            + marks + ") | " + headValues + values;
    };
    const Case cases[] = {
        { "wages", TMYPayroll_SQL::NewWages(0, d, d, p, 1, "E001", "P1", "J1", "T1", "BASIC", "Basic", TBcd(2), TBcd(960), "DAY", TBcd(100), 200_cur, 7),
            insert("PT_WA", ", Code, Description, WorkUnit, TimeInMinute, UOM, Rate, Amount, ContribAttr", ", ?, ?, ?, ?, ?, ?, ?, ?",
                ", BASIC, Basic, 2, 960, DAY, 100, 200, 7") },
        { "EPF with a rate", TMYPayroll_SQL::NewEPF(0, d, d, p, 1, "E001", "P1", "J1", "T1", "EE", "EPF", 11_cur, 286_cur),
            insert("PT_EP", ", Code, Description, Rate, Amount", ", ?, ?, ?, ?", ", EE, EPF, 11, 286") },
        { "EPF of a fixed amount", TMYPayroll_SQL::NewEPF(0, d, d, p, 1, "E001", "P1", "J1", "T1", "EE", "EPF", Currency(), 300_cur),
            insert("PT_EP", ", Code, Description, Amount", ", ?, ?, ?", ", EE, EPF, 300") },
        { "SOCSO", TMYPayroll_SQL::NewSOCSO(0, d, d, p, 1, "E001", "P1", "J1", "T1", "SE", "SOCSO", 1, 13.25_cur),
            insert("PT_SO", ", Code, Description, SOCSOType, Amount", ", ?, ?, ?, ?", ", SE, SOCSO, 1, 13.25") },
        { "PCB", TMYPayroll_SQL::NewPCB(0, d, d, p, 1, "E001", "P1", "J1", "T1", "PCB", "C1", 0_cur),
            insert("PT_PC", ", Description, TaxCategory, Amount", ", ?, ?, ?", ", PCB, C1, 0") },
        { "tax deduction", TMYPayroll_SQL::NewTaxDeduction(0, d, d, p, 1, "E001", "P1", "J1", "T1", "TD.8000", "SOCSO contribution", 19.75_cur, 1),
            insert("PT_TD", ", Code, Description, Amount, Attr", ", ?, ?, ?, ?", ", TD.8000, SOCSO contribution, 19.75, 1") },
        { "transaction without item code", TMYPayroll_SQL::NewPayrollTrans_Insert(0, RunKey, 5, "GP", "", "E001", "P1", "J1", "T1", 100_cur, 0),
            "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount, ContribAttr) VALUES "
            "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?) | 0, 77, 5, GP, E001, P1, J1, T1, 100, 0" },
        { "update sets an empty item code", TMYPayroll_SQL::NewPayrollTrans_Update(9, RunKey, 5, "GP", "", "E001", "P1", "J1", "T1", 100_cur, 0),
            "UPDATE PT_TRANS SET AutoKey = ?, PRKey = ?, PICode = ?, Employee = ?, Project = ?, Job = ?, Task = ?, Amount = ?, "
            "ContribAttr = ? WHERE (TransKey = ? AND PIType = ?) | 9, 77, , E001, P1, J1, T1, 100, 0, 5, GP" },
        { "delete", TMYPayroll_SQL::NewPayrollTrans_Delete(5, "GP"), "DELETE FROM PT_TRANS WHERE (TransKey = ? AND PIType = ?) | 5, GP" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Dump(c.statement), c.expected) << c.name;

    const std::string process = Dump(TMYPayroll_SQL::NewProcess(int64_t(1) << 40, d, "A", "B", "R1", "R2", "MONTHLY", 1, d, p, 31,
        6, 2024, 100_cur, 0, 0, 1, "ADMIN"));
    EXPECT_NE(process.find("UserName, Attr, RowVer)"), std::string::npos) << process;
    EXPECT_NE(process.find("| 1099511627776, 2024-06-28"), std::string::npos) << process;
    EXPECT_NE(process.find("ADMIN, 0, 0"), std::string::npos) << process;
}

// ---- The pay transaction ----

// An entry statement becomes a record through the converter of its list's
// key: the class decides the type (an "ER" row through the "EE" key stays
// "ER"), the sign and what is shared with the statement, so a key numbered
// in the statement is the record's key.
TEST(PayRunStatements, RowConvertersPostEntryRowsWithTheirSigns)
{
    const TDateTime d = TDateTime::EncodeDate(2024, 6, 28);
    const ISQLClausePtr deduction = TMYPayroll_SQL::NewDeduction(0, d, d, d, 1, "E001", "P1", "J1", "T1", "LOAN", "Loan", 0, 0,
        TBcd(1), TBcd(60), TBcd(150), 150_cur, 16);
    const auto converter = TSQL_To_PayrollTrans::GetCatalog().GetValue("DE")(RunKey);
    deduction->Accept(converter);
    IntfCast<IValueInt64>(IntfCast<ISQLInsertClause>(deduction)->GetValue("TransKey"))->SetValue(501);
    auto writer = std::make_shared<TP2S_InsertSQL>();
    EXPECT_FALSE(writer->GetSQL());
    converter->GetPayroll_Trans()->Accept(writer);
    EXPECT_EQ(Dump(writer->GetSQL()),
        "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, ContribAttr) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) | 0, 77, 501, DE, LOAN, E001, P1, J1, T1, -150, 16");

    const ISQLClausePtr employer = TMYPayroll_SQL::NewEPF(3, d, d, d, 1, "E001", "P1", "J1", "T1", "ER", "EPF", 13_cur, 338_cur);
    EXPECT_EQ(Dump(PostEntrySQL("EE", RunKey, employer)),
        "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount, ContribAttr) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) | 0, 77, 3, ER, E001, P1, J1, T1, -338, 0");
    const ISQLClausePtr relief = TMYPayroll_SQL::NewTaxDeduction(4, d, d, d, 1, "E001", "P1", "J1", "T1", "TD.8000", "x", 19.75_cur, 1);
    EXPECT_NE(Dump(PostEntrySQL("TD", RunKey, relief)).find("| 0, 77, 4, TD, TD.8000, E001, P1, J1, T1, -19.75, 0"), std::string::npos);

    EXPECT_EQ(TSQL_To_PayrollTrans::GetCatalogKeys(),
        (QStringList { "WA", "AL", "DE", "EE", "ER", "SE", "SR", "PC", "PA", "TB", "TD", "IE", "IR" }));
    EXPECT_EQ(&TSQL_To_PayrollTrans::GetCatalog(), &TSQL_To_PayrollTrans::GetCatalog());
    EXPECT_THROW(TSQL_To_PayrollTrans::GetCatalog().GetValue("XX"), EKeyNotFound);
    EXPECT_THROW(TMYPayroll_SQL::NewPayrollTrans_Delete(1, "WA")->Accept(converter), EIntfCastError);
}

// A record without an item code is inserted without the column but updated
// to an empty code; a delete addresses (TransKey, PIType) only.
TEST(PayRunStatements, WritersTurnARecordIntoItsStatements)
{
    const IPayroll_TransPtr trans = TPayroll_Trans::New(RunKey);
    trans->SetTransKey(TValueInt64::New(8));
    trans->SetPIType(TValueString::New("NP"));
    for (auto set : { &IPayroll_Trans::SetEmployee, &IPayroll_Trans::SetProject, &IPayroll_Trans::SetJob, &IPayroll_Trans::SetTask })
        (trans.get()->*set)(TValueString::New("X"));
    trans->SetAmount(TValueCurrency::New(1234.5_cur));
    trans->SetContribAttr(TValueInteger::New(0));
    std::vector<std::string> out;
    for (const std::shared_ptr<TVisitor_PayrollTrans_To_SQL>& w : std::vector<std::shared_ptr<TVisitor_PayrollTrans_To_SQL>> {
             std::make_shared<TP2S_InsertSQL>(), std::make_shared<TP2S_UpdateSQL>(), std::make_shared<TP2S_DeleteSQL>() }) {
        trans->Accept(w);
        out.push_back(Dump(w->GetSQL()));
    }
    EXPECT_EQ(out[0].find("PICode"), std::string::npos);
    EXPECT_NE(out[1].find("PICode = ?"), std::string::npos);
    EXPECT_NE(out[1].find("| 0, 77, , X, X, X, X, 1234.5, 0, 8, NP"), std::string::npos) << out[1];
    EXPECT_EQ(out[2], "DELETE FROM PT_TRANS WHERE (TransKey = ? AND PIType = ?) | 8, NP");

    trans->SetAmount(nullptr);
    EXPECT_THROW(trans->Accept(std::make_shared<TP2S_InsertSQL>()), EIntfCastError);
}

// An edited grid row: the value after the edit (the new value where one was
// assigned), signed by the item class of the type, from the type's own
// amount field; a bonus's EPF row posts minus its EPF amount.
TEST(PayRunStatements, DeltaConvertersReadTheEditedRow)
{
    const auto delta = TDeltaDataSet::New({ Def("TransKey", TFieldType::BigInt), Def("Code", TFieldType::String, 20),
        Def("Employee", TFieldType::String, 30), Def("Project", TFieldType::String, 20), Def("Job", TFieldType::String, 20),
        Def("Task", TFieldType::String, 20), Def("Amount", TFieldType::Decimal, 0, 2), Def("EPFAmount", TFieldType::Decimal, 0, 2),
        Def("ContribAttr", TFieldType::Integer) });
    delta->Append();
    for (const auto& [field, value] : std::vector<std::pair<const char*, TVariant>> { { "TransKey", int64_t(42) }, { "Code", "LOAN" },
             { "Employee", "E001" }, { "Project", "P" }, { "Job", "J" }, { "Task", "T" }, { "Amount", 60_cur }, { "EPFAmount", 220_cur },
             { "ContribAttr", 3 } })
        delta->SetOldValue(field, value);
    delta->SetNewValue("Amount", 80_cur);
    EXPECT_EQ(delta->OldValue("Amount").AsCurrency(), 60_cur);

    struct Case {
        const char* type;
        const char* expected;
    };
    const Case cases[] = {
        { "DE", "| 0, 77, 42, DE, LOAN, E001, P, J, T, -80, 3" },
        { "EB", "| 0, 77, 42, EB, E001, P, J, T, -220, 0" },
        { "CL", "| 0, 77, 42, CL, LOAN, E001, P, J, T, 80, 0" },
        { "AA", "| 0, 77, 42, AA, E001, P, J, T, 80, 0" },
    };
    for (const Case& c : cases) {
        const auto converter = TDeltaDS_To_PayrollTrans::GetCatalog().GetValue(c.type)(RunKey);
        converter->Visit(*delta);
        auto writer = std::make_shared<TP2S_InsertSQL>();
        converter->GetPayroll_Trans()->Accept(writer);
        EXPECT_NE(Dump(writer->GetSQL()).find(c.expected), std::string::npos) << c.type << ": " << Dump(writer->GetSQL());
    }
    EXPECT_EQ(TDeltaDS_To_PayrollTrans::GetCatalog().Count(), 26);

    delta->SetNewValue("Amount", TVariant());
    const auto wages = TDeltaDS_To_PayrollTrans::GetCatalog().GetValue("WA")(RunKey);
    wages->Visit(*delta);
    EXPECT_EQ(wages->GetPayroll_Trans()->GetAmount()->GetValue(), Currency()); // an amount set to null counts as 0
    delta->SetNewValue("TransKey", TVariant());
    EXPECT_THROW(wages->Visit(*delta), EConvertError);
}

// ---- Postings of a computed payroll ----

// Every posted figure gives a row, zero included; deductions, contributions
// and tax are negative; each layer answers only its own item types.
TEST(PayRunStatements, PostingsOfAComputedPayroll)
{
    TRunFixture run;
    const IMY_Payroll_2009Ptr payroll = NewPayroll(run, NewAttribute());
    for (const char* type : { "GP", "GD", "GN", "NP", "AF", "AP", "ZA" })
        EXPECT_NE(Dump(TPayroll_Postings_2009::GetInsertSQL(type, RunKey, payroll)).find(std::string("| 0, 77, 0, ") + type + ", E001, P1, J1, T1, 0, 0"),
            std::string::npos)
            << type;
    payroll->GetPayrollItems()->Add(std::make_shared<TPI_Wages>(1000_cur));
    payroll->GetPayrollItems()->Add(std::make_shared<TPI_Deduction>(812.5_cur));
    payroll->GetZakat()->SetValue(150_cur);
    EXPECT_NE(Dump(TPayroll_Postings_2009::GetInsertSQL("GD", RunKey, payroll)).find(", -812.5, 0"), std::string::npos);
    EXPECT_NE(Dump(TPayroll_Postings_2009::GetInsertSQL("ZA", RunKey, payroll)).find("ZA, E001, P1, J1, T1, -150, 0"), std::string::npos);
    EXPECT_NE(Dump(TPayroll_Postings_2009::GetInsertSQL("NP", RunKey, payroll)).find(", 187.5, 0"), std::string::npos);

    EXPECT_EQ(TPayroll_Postings_2009::GetCatalogKeys().size(), 20);
    EXPECT_EQ(TPayroll_Postings_2008::GetCatalogKeys().size(), 14);
    EXPECT_THROW(TPayroll_Postings_2009::GetInsertSQL("EB", RunKey, payroll), EKeyNotFound);
    EXPECT_THROW(TPayroll_Postings_2008::GetInsertSQL("EA", RunKey, payroll), EKeyNotFound);
    EXPECT_THROW(TPayroll_Postings_2008::GetInsertSQL("EB", RunKey, payroll), EIntfCastError); // a 2009 payroll
}

// A posting binds its figure straight into the insert; that insert is the one
// the writer makes of the converter's record, for every figure the layer
// posts. Once the record is asked for, a change made to it is what is written,
// and the keys of the insert are value objects a numbering can set.
TEST(PayRunStatements, APostingWritesWhatItsRecordHolds)
{
    TRunFixture run;
    const IMY_Payroll_2009Ptr payroll = NewPayroll(run, NewAttribute());
    payroll->GetPayrollItems()->Add(std::make_shared<TPI_Wages>(1000_cur));
    payroll->GetZakat()->SetValue(150_cur);
    for (const QString& type : TPayroll_Postings_2009::GetCatalogKeys()) {
        const auto posting = TPayroll_Postings_2009::GetCatalog().GetValue(type)(RunKey);
        payroll->Accept(posting);
        const auto recorded = TPayroll_Postings_2009::GetCatalog().GetValue(type)(RunKey);
        payroll->Accept(recorded);
        auto writer = std::make_shared<TP2S_InsertSQL>();
        recorded->GetPayroll_Trans()->Accept(writer);
        EXPECT_EQ(Dump(posting->NewInsertSQL()), Dump(writer->GetSQL())) << type.toStdString();
        EXPECT_EQ(Dump(recorded->NewInsertSQL()), Dump(writer->GetSQL())) << type.toStdString();
    }

    const auto netPay = TPayroll_Postings_2009::GetCatalog().GetValue("NP")(RunKey);
    payroll->Accept(netPay);
    netPay->GetPayroll_Trans()->SetAmount(TValueCurrency::New(1.25_cur));
    netPay->GetPayroll_Trans()->SetPICode(TValueString::New("BANK"));
    EXPECT_EQ(Dump(netPay->NewInsertSQL()),
        "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, ContribAttr) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) | 0, 77, 0, NP, BANK, E001, P1, J1, T1, 1.25, 0");
    payroll->Accept(netPay); // a second visit reads the figure anew, into the same record
    EXPECT_EQ(Dump(netPay->NewInsertSQL()), Dump(TPayroll_Postings_2009::GetInsertSQL("NP", RunKey, payroll)));
    EXPECT_EQ(netPay->GetPayroll_Trans()->GetAmount()->GetValue(), payroll->GetNetPay());

    const ISQLClausePtr zakat = TPayroll_Postings_2009::GetInsertSQL("ZA", RunKey, payroll);
    IntfCast<IValueInt64>(IntfCast<ISQLInsertClause>(zakat)->GetValue("AutoKey"))->SetValue(31);
    IntfCast<IValueInt64>(IntfCast<ISQLInsertClause>(zakat)->GetValue("TransKey"))->SetValue(32);
    EXPECT_NE(Dump(zakat).find("| 31, 77, 32, ZA, E001"), std::string::npos) << Dump(zakat);
}

// ---- Fixed items of the master data ----

namespace {
struct TLists {
    ISQLClausesPtr Rows = TSQLClauses::New();
};
std::vector<Currency> Amounts(const IPayrollItemsPtr& items)
{
    std::vector<Currency> out;
    for (int i = 0; i < items->Count(); ++i)
        out.push_back(items->GetItem(i)->GetValue());
    return out;
}
} // namespace

// A run pays its share of the month's amount; a pending code is left to the
// pending item unless the request computes automatic items anyway.
TEST(PayRunSubProcessors, WagesPayTheRunsShareUnlessPending)
{
    TRunFixture run(50_cur);
    const IMY_Payroll_2009Ptr payroll = NewPayroll(run, NewAttribute());
    const ISQLClausesPtr rows = TSQLClauses::New();
    payroll->Accept(std::make_shared<TPayroll_Sub_Processor_Wages>(run.Processor, rows, QStringList { "OT1", "BASIC" }));
    EXPECT_EQ(rows->Count(), 0);
    EXPECT_EQ(payroll->GetPayrollItems()->Count(), 0);

    run.Processor->SetCalcAutoTrans_If_HasPending(true);
    payroll->Accept(std::make_shared<TPayroll_Sub_Processor_Wages>(run.Processor, rows, QStringList { "BASIC" }));
    ASSERT_EQ(rows->Count(), 1);
    // 1,300.00 of 2,600.00 at a rate of 2,600.00 a unit: half a unit, 240 minutes of 8-hour days.
    EXPECT_EQ(Dump(rows->Get(0)).substr(Dump(rows->Get(0)).find('|')),
        "| 0, 2024-06-28, 2024-06-28, 2024-06-30, 1, E001, P1, J1, T1, BASIC, , 0.5, 240, , 2600, 1300, 167");
    EXPECT_EQ(Amounts(payroll->GetPayrollItems()), std::vector<Currency> { 1300_cur });
}

// The month cap: allowances test every fixed allowance of the code, each
// with what the month already paid under it; deductions only the first one.
// What the month has paid in full (or more) leaves 0 with no work units. A
// paid item whose master has a rate of 0 gets 0 work units, no failure.
TEST(PayRunSubProcessors, FixedItemsAreCappedToTheMonth)
{
    TRunFixture run;
    const IMY_PayrollAttributePtr attribute = NewAttribute();
    for (Currency paid : { 0_cur, 300_cur }) {
        auto allowance = NewItem<TPI_Allowance>(300_cur, "TRAVEL", Normal);
        allowance->SetRate(TBcd(300));
        allowance->GetToDateContrib()->SetValue(paid);
        attribute->GetFixedAllowance()->Add(allowance);
        auto deduction = NewItem<TPI_Deduction>(300_cur, "LOAN", 0);
        deduction->SetRate(TBcd(300));
        deduction->GetToDateContrib()->SetValue(paid);
        attribute->GetFixedDeduction()->Add(deduction);
    }
    auto meal = NewItem<TPI_Allowance>(150_cur, "MEAL", Normal);
    meal->SetWorkUnit(TBcd(3)); // rate 0
    attribute->GetFixedAllowance()->Add(meal);
    auto overpaid = NewItem<TPI_Deduction>(100_cur, "UNION", 0);
    overpaid->GetToDateContrib()->SetValue(120_cur);
    attribute->GetFixedDeduction()->Add(overpaid);

    const IMY_Payroll_2009Ptr payroll = NewPayroll(run, attribute);
    const ISQLClausesPtr allowances = TSQLClauses::New(), deductions = TSQLClauses::New();
    payroll->Accept(std::make_shared<TPayroll_Sub_Processor_Allowance>(run.Processor, allowances, QStringList()));
    payroll->Accept(std::make_shared<TPayroll_Sub_Processor_Deduction>(run.Processor, deductions, QStringList()));
    EXPECT_EQ(Amounts(payroll->GetPayrollItems()),
        (std::vector<Currency> { 0_cur, 0_cur, 150_cur, 300_cur, 300_cur, 0_cur }));
    const IPI_AllowancePtr mealPaid = IntfCast<IPI_Allowance>(payroll->GetPayrollItems()->GetItem(2));
    EXPECT_TRUE(mealPaid->GetWorkUnit().IsZero());
    EXPECT_TRUE(mealPaid->GetTimeInMinute().IsZero());
    const IPI_DeductionPtr union_ = IntfCast<IPI_Deduction>(payroll->GetPayrollItems()->GetItem(5));
    EXPECT_TRUE(union_->GetWorkUnit().IsZero());
    EXPECT_TRUE(union_->GetTimeInMinute().IsZero());
    EXPECT_EQ(allowances->Count(), 3);
    EXPECT_EQ(deductions->Count(), 3);

    // With a selection, only the first master item of a selected code.
    run.Item->SetFixedAllowances({ "TRAVEL" });
    const IMY_Payroll_2009Ptr selected = NewPayroll(run, attribute);
    const ISQLClausesPtr rows = TSQLClauses::New();
    selected->Accept(std::make_shared<TPayroll_Sub_Processor_Allowance>(run.Processor, rows, QStringList()));
    EXPECT_EQ(rows->Count(), 1);
}

// A share of an amount in sen that does not halve evenly is paid to the sen.
TEST(PayRunSubProcessors, ProratedAmountsArePaidInWholeSen)
{
    TRunFixture run(50_cur);
    const IMY_PayrollAttributePtr attribute = NewAttribute();
    attribute->GetWages()->SetValue(2600.01_cur);
    attribute->GetFixedAllowance()->Add(NewItem<TPI_Allowance>(33.33_cur, "MEAL", Normal));
    const IMY_Payroll_2009Ptr payroll = NewPayroll(run, attribute);
    const ISQLClausesPtr rows = TSQLClauses::New();
    payroll->Accept(std::make_shared<TPayroll_Sub_Processor_Wages>(run.Processor, rows, QStringList()));
    payroll->Accept(std::make_shared<TPayroll_Sub_Processor_Allowance>(run.Processor, rows, QStringList()));
    EXPECT_EQ(Amounts(payroll->GetPayrollItems()), (std::vector<Currency> { 1300.01_cur, 16.67_cur }));
    ExpectWholeSen(rows);
}

// ---- Claims ----

// Selected transactions are paid and posted; one whose amount the user
// changed also updates its claim row; an unselected one is neither.
TEST(PayRunSubProcessors, ClaimsPayTheSelectedTransactions)
{
    const TDateTime d = TDateTime::EncodeDate(2024, 6, 3);
    auto claim = std::make_shared<TClaim>("E001", "MED");
    claim->AddTran(std::make_unique<TTran>(101, d, d, d, "PA", "JA", "TA", "Clinic", "", "", 100_cur));
    claim->AddTran(std::make_unique<TTran>(102, d, d, d, "PB", "JB", "TB", "Dentist", "", "", 80_cur, 120_cur));
    claim->AddTran(std::make_unique<TTran>(103, d, d, d, "PC", "JC", "TC", "Optician", "", "", 50_cur));
    claim->Trans(2).SetSelected(false);
    auto other = std::make_shared<TClaim>("E002", "MED");
    other->AddTran(std::make_unique<TTran>(201, d, d, d, "", "", "", "", "", "", 10_cur));

    TRunFixture run;
    const IMY_Payroll_2009Ptr payroll = NewPayroll(run, NewAttribute());
    const ISQLClausesPtr updates = TSQLClauses::New(), trans = TSQLClauses::New();
    payroll->Accept(std::make_shared<TPayroll_Sub_Processor_Claim>(RunKey, TClaimArray { claim, other }, updates, trans));
    EXPECT_EQ(Dump(trans), (std::vector<std::string> {
        "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, ContribAttr) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) | 0, 77, 101, CL, MED, E001, PA, JA, TA, 100, 0",
        "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, ContribAttr) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) | 0, 77, 102, CL, MED, E001, PB, JB, TB, 80, 0" }));
    EXPECT_EQ(Dump(updates), std::vector<std::string> { "UPDATE PT_CL SET Amount = ?, Cloud_Autokey = NULL WHERE TransKey = ? | 80, 102" });
    EXPECT_EQ(Amounts(payroll->GetPayrollItems()), (std::vector<Currency> { 100_cur, 80_cur }));
}

// ---- Overtime and leave ----

namespace {
IMemDataSetPtr NewOvertimeDS()
{
    auto ds = TMemDataSet::New(QStringLiteral("PT_OT"));
    ds->AddFields({ Def("Employee", TFieldType::String, 30), Def("Code", TFieldType::String, 20), Def("UnitType", TFieldType::String, 1),
        Def("WorkUnit", TFieldType::Decimal, 0, 8), Def("Rate", TFieldType::Decimal, 0, 8), Def("PayRate", TFieldType::Decimal, 0, 4),
        Def("Amount", TFieldType::Decimal, 0, 2), Def("ContribAttr", TFieldType::Integer), Def("TransKey", TFieldType::BigInt),
        Def("Project", TFieldType::String, 20), Def("Job", TFieldType::String, 20), Def("Task", TFieldType::String, 20) });
    return ds;
}
void AddOvertime(const IMemDataSetPtr& ds, const char* employee, TVariant code, const char* unit, const char* units, const char* rate,
    Currency payRate, Currency amount, int64_t key)
{
    ds->Append();
    ds->SetValue("Employee", employee);
    ds->SetValue("Code", code);
    ds->SetValue("UnitType", unit);
    ds->SetValue("WorkUnit", TBcd::Parse(QString::fromLatin1(units)));
    ds->SetValue("Rate", TBcd::Parse(QString::fromLatin1(rate)));
    ds->SetValue("PayRate", payRate);
    ds->SetValue("Amount", amount);
    ds->SetValue("ContribAttr", Normal);
    ds->SetValue("TransKey", key);
    for (const char* f : { "Project", "Job", "Task" })
        ds->SetValue(f, "X");
}
} // namespace

// The default pay rate of hours is the overtime base over the working days
// and hours (2,600.00 / 26 / 8 = 12.5); 2 units at 1.5 are 37.50, written
// back to the row. An entered amount stays as entered; a row without a code
// is posted with an empty item code. Rows of the employee are found however
// the code was keyed and wherever they stand.
TEST(PayRunSubProcessors, OvertimeRatesAndAmounts)
{
    TRunFixture run;
    const IMY_Payroll_2009Ptr payroll = NewPayroll(run, NewAttribute());
    payroll->GetPayrollItems()->Add(NewItem<TPI_Wages>(2600_cur, "BASIC", Normal | OT));
    const IMemDataSetPtr ds = NewOvertimeDS();
    AddOvertime(ds, "E001", "OT1", "H", "2", "1.5", Currency(), Currency(), 11);
    AddOvertime(ds, "E002", "OT1", "H", "1", "1", Currency(), Currency(), 21);
    AddOvertime(ds, "e001 ", TVariant(), "H", "1", "2", 10_cur, 50_cur, 12);
    const ISQLClausesPtr updates = TSQLClauses::New(), trans = TSQLClauses::New();
    payroll->Accept(std::make_shared<TPayroll_Sub_Processor_Overtime>(nullptr, RunKey, ds, nullptr, 2024, 6, 31, updates, trans));
    EXPECT_EQ(Dump(updates), std::vector<std::string> { "UPDATE PT_OT SET PayRate = ?, Amount = ? WHERE TransKey = ? | 12.5, 37.5, 11" });
    ASSERT_EQ(trans->Count(), 2);
    EXPECT_NE(Dump(trans->Get(0)).find("| 0, 77, 11, OT, OT1, E001, X, X, X, 37.5, 135"), std::string::npos) << Dump(trans->Get(0));
    EXPECT_NE(Dump(trans->Get(1)).find("(AutoKey, PRKey, TransKey, PIType, Employee,"), std::string::npos) << Dump(trans->Get(1));
    EXPECT_NE(Dump(trans->Get(1)).find("| 0, 77, 12, OT, e001 , X, X, X, 50, 135"), std::string::npos) << Dump(trans->Get(1));

    // Deductions above the earnings: a base of 0. The overtime is not paid
    // at 0.00: it stays pending (no item, no transaction, the row as it
    // was) until the base is set.
    const IMY_Payroll_2009Ptr poor = NewPayroll(run, NewAttribute("E002"));
    poor->GetPayrollItems()->Add(NewItem<TPI_Deduction>(100_cur, "X", OT));
    updates->Clear();
    poor->Accept(std::make_shared<TPayroll_Sub_Processor_Overtime>(nullptr, RunKey, ds, nullptr, 2024, 6, 31, updates, trans));
    EXPECT_EQ(Dump(updates), std::vector<std::string>());
    EXPECT_EQ(trans->Count(), 2);
    EXPECT_EQ(Amounts(poor->GetPayrollItems()), std::vector<Currency> { 100_cur }) << "the deduction alone";
}

// Leave without an amount script keeps its entered amount: unpaid leave is
// posted negative, paid leave positive.
TEST(PayRunSubProcessors, LeaveWithoutAScriptKeepsItsAmount)
{
    auto leave = [](const char* code, Currency amount) {
        auto ds = TMemDataSet::New(QStringLiteral("Leave"));
        ds->AddFields({ Def("Employee", TFieldType::String, 30), Def("Code", TFieldType::String, 20), Def("LeaveDay", TFieldType::Decimal, 0, 8),
            Def("Amount", TFieldType::Decimal, 0, 2), Def("TransDate", TFieldType::Date), Def("TransKey", TFieldType::BigInt),
            Def("ContribAttr", TFieldType::Integer), Def("Project", TFieldType::String, 20), Def("Job", TFieldType::String, 20),
            Def("Task", TFieldType::String, 20) });
        ds->Append();
        ds->SetValue("Employee", "E001");
        ds->SetValue("Code", code);
        ds->SetValue("LeaveDay", TBcd(2));
        ds->SetValue("Amount", amount);
        ds->SetValue("TransKey", int64_t(31));
        ds->SetValue("ContribAttr", Normal);
        return ds;
    };
    TRunFixture run;
    const IMY_Payroll_2009Ptr payroll = NewPayroll(run, NewAttribute());
    const ISQLClausesPtr updates = TSQLClauses::New(), trans = TSQLClauses::New();
    payroll->Accept(std::make_shared<TPayroll_Sub_Processor_UnpaidLeave>(nullptr, RunKey, leave("UL", 200_cur), nullptr, updates, trans));
    payroll->Accept(std::make_shared<TPayroll_Sub_Processor_PaidLeave>(nullptr, RunKey, leave("AL", 80_cur), nullptr, updates, trans));
    EXPECT_EQ(updates->Count(), 0);
    ASSERT_EQ(trans->Count(), 2);
    EXPECT_NE(Dump(trans->Get(0)).find("31, UL, UL, E001, , , , -200, 135"), std::string::npos) << Dump(trans->Get(0));
    EXPECT_NE(Dump(trans->Get(1)).find("31, PL, AL, E001, , , , 80, 135"), std::string::npos) << Dump(trans->Get(1));
}

// ---- Employee information ----

TEST(PayRunSubProcessors, EmployeeInformationRows)
{
    TRunFixture run;
    const IMY_PayrollAttributePtr attribute = NewAttribute();
    attribute->SetDefaultEmployeeEPFRate("A");
    attribute->SetDefaultEmployerEPFRate("500");
    attribute->SetEmployeeEPFRate(TValuePercent::New(11_cur));
    attribute->SetTaxResident(true);
    attribute->SetTaxCategory("C2.KA2");
    attribute->SetQualifyChildren({ TChild::New(TDateTime(), "TC.1000", 0.5_cur, 7), TChild::New(TDateTime(), "TC.1000", 0.5_cur, 8) });
    const IMY_Payroll_2009Ptr payroll = NewPayroll(run, attribute);
    const ISQLClausesPtr info = TSQLClauses::New(), children = TSQLClauses::New();
    payroll->Accept(std::make_shared<TPayroll_Sub_Processor_PT_Info>(RunKey, info, "BANK", 1, TDateTime::EncodeDate(2024, 6, 28)));
    payroll->Accept(std::make_shared<TPayroll_Sub_Processor_PT_Info_Child>(RunKey, children));
    ASSERT_EQ(info->Count(), 1);
    EXPECT_EQ(Dump(info->Get(0)),
        "INSERT INTO PT_Info (AutoKey, PRKey, Employee, DF_EE_EPFRate, DF_ER_EPFRate, EE_EPFRate, ER_EPFRate, SOCSOType, STD2009, "
        "TaxCategory, EISType, EISCategory, TaxResident, RE_Normal_EPF, RE_Normal_PCB, PaymentMethod, PayType, ChequeDate) VALUES "
        "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) | 0, 77, E001, A, 500, 11%, , 1, 0, C2.KA2, 1, 0, 1, 0, 0, BANK, 1, 2024-06-28");
    EXPECT_EQ(Dump(children), (std::vector<std::string> {
        "INSERT INTO PT_INFO_CHILD (AutoKey, PRKey, AutoPost, Employee, RefKey, TaxCode, Rate) VALUES (?, ?, ?, ?, ?, ?, ?) | 0, 77, 1, E001, 7, TC.1000, 0.5",
        "INSERT INTO PT_INFO_CHILD (AutoKey, PRKey, AutoPost, Employee, RefKey, TaxCode, Rate) VALUES (?, ?, ?, ?, ?, ?, ?) | 0, 77, 1, E001, 8, TC.1000, 0.5" }));

    attribute->SetJoinDate(TDateTime::EncodeDate(2020, 1, 6));
    payroll->Accept(std::make_shared<TPayroll_Sub_Processor_PT_Info>(RunKey, info, "BANK", 1, TDateTime()));
    EXPECT_NE(Dump(info->Get(1)).find("Employee, JoinDate, DF_EE_EPFRate"), std::string::npos);
    // The rows with and without a join date are shaped apart: the first
    // shape must never serve the second, nor the second a later first.
    EXPECT_EQ(Dump(info->Get(1)),
        "INSERT INTO PT_Info (AutoKey, PRKey, Employee, JoinDate, DF_EE_EPFRate, DF_ER_EPFRate, EE_EPFRate, ER_EPFRate, SOCSOType, "
        "STD2009, TaxCategory, EISType, EISCategory, TaxResident, RE_Normal_EPF, RE_Normal_PCB, PaymentMethod, PayType, ChequeDate) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) | 0, 77, E001, 2020-01-06, A, 500, 11%, , 1, 0, C2.KA2, 1, 0, 1, 0, "
        "0, BANK, 1, " + TVariant(TDateTime()).AsString().toStdString()); // no cheque date given
    attribute->SetJoinDate(TDateTime());
    payroll->Accept(std::make_shared<TPayroll_Sub_Processor_PT_Info>(RunKey, info, "BANK", 1, TDateTime::EncodeDate(2024, 6, 28)));
    EXPECT_EQ(Dump(info->Get(2)), Dump(info->Get(0)));
    // The key of a shaped row is numbered in place, as every run row's is.
    IntfCast<IValueInt64>(IntfCast<ISQLInsertClause>(info->Get(2))->GetValue(QStringLiteral("AutoKey")))->SetValue(901);
    EXPECT_EQ(Dump(info->Get(2)).substr(Dump(info->Get(2)).find(" | ")), " | 901, 77, E001, A, 500, 11%, , 1, 0, C2.KA2, 1, 0, 1, 0, 0, BANK, 1, 2024-06-28");
}

// ---- Pending items and the remuneration summary ----

TEST(PayRunSubProcessors, PendingItemsOfEachEmployee)
{
    auto ds = TMemDataSet::New(QStringLiteral("Pending"));
    ds->AddFields({ Def("Employee", TFieldType::String, 30), Def("PIType", TFieldType::FixedChar, 2), Def("Amount", TFieldType::Decimal, 0, 2),
        Def("ContribAttr", TFieldType::Integer), Def("Code", TFieldType::String, 20), Def("TaxCode", TFieldType::String, 20),
        Def("DeductionType", TFieldType::Integer), Def("TransKey", TFieldType::BigInt), Def("Project", TFieldType::String, 20),
        Def("Job", TFieldType::String, 20), Def("Task", TFieldType::String, 20), Def("Wages", TFieldType::Decimal, 0, 2),
        Def("EE_EPFRate", TFieldType::String, 10), Def("TaxCategory", TFieldType::String, 10), Def("PayYear", TFieldType::Integer),
        Def("Arrear", TFieldType::Integer) });
    const struct {
        const char *employee, *type;
        Currency amount;
        TVariant code;
        int64_t key;
    } rows[] = { { "E001", "WA", 500_cur, "BASIC", 1 }, { "e001", "DE", 50_cur, "LOAN", 2 }, { "E002", "AL", 20_cur, TVariant(), 3 },
        { "E001", "BO", 1000_cur, TVariant(), 4 } };
    for (const auto& r : rows) {
        ds->Append();
        ds->SetValue("Employee", r.employee);
        ds->SetValue("PIType", r.type);
        ds->SetValue("Amount", r.amount);
        ds->SetValue("Code", r.code);
        ds->SetValue("TransKey", r.key);
        ds->SetValue("ContribAttr", Normal);
        ds->SetValue("EE_EPFRate", "11%");
        ds->SetValue("PayYear", 2023);
        ds->SetValue("Arrear", 1);
        ds->SetValue("DeductionType", 2);
    }
    TRunFixture run;
    const ISQLClausesPtr trans = TSQLClauses::New();
    QStringList wages, allowances, deductions, benefits;
    const auto pending = std::make_shared<TPayroll_Sub_Processor_Pending_2009>(ds, RunKey, trans, &wages, &allowances, &deductions, &benefits);
    const IMY_Payroll_2009Ptr first = NewPayroll(run, NewAttribute("E001"));
    const IMY_Payroll_2009Ptr second = NewPayroll(run, NewAttribute("E002"));
    first->Accept(pending);
    second->Accept(pending);
    EXPECT_EQ(first->GetPayrollItems()->Count(), 3);
    EXPECT_EQ(IntfCast<IPI_Deduction>(first->GetPayrollItems()->GetItem(1))->GetDeductionType(), dt_Zakat);
    const auto bonus = IntfCast<IPI_Remuneration_Info>(first->GetPayrollItems()->GetItem(2));
    EXPECT_TRUE(bonus->GetArrear());
    EXPECT_EQ(bonus->GetTransKey(), 4);
    EXPECT_EQ(IntfCast<IValuePercent>(bonus->GetEE_EPFRate())->GetValue(), 11_cur);
    ASSERT_EQ(trans->Count(), 4);
    EXPECT_NE(Dump(trans->Get(1)).find("| 0, 77, 2, DE, LOAN, E001, , , , -50, 135"), std::string::npos) << Dump(trans->Get(1));
    EXPECT_NE(Dump(trans->Get(3)).find("(AutoKey, PRKey, TransKey, PIType, Employee,"), std::string::npos) << Dump(trans->Get(3));
    EXPECT_EQ(wages, QStringList { "BASIC" });
    EXPECT_EQ(deductions, QStringList { "LOAN" });
    EXPECT_EQ(allowances, QStringList { "" });

    // The remuneration summary: one row in each of the eleven lists, zero amounts too.
    std::vector<ISQLClausesPtr> lists;
    for (int i = 0; i < 11; ++i)
        lists.push_back(TSQLClauses::New());
    second->Accept(std::make_shared<TPayroll_Sub_Processor_Remuneration_2009>(RunKey, lists[0], lists[1], lists[2], lists[3], lists[4],
        lists[5], lists[6], lists[7], lists[8], lists[9], lists[10]));
    const char* const types[] = { "WF", "AF", "WS", "WP", "AP", "WI", "GP", "GD", "GN", "AJ", "NP" };
    for (int i = 0; i < 11; ++i) {
        ASSERT_EQ(lists[size_t(i)]->Count(), 1);
        EXPECT_NE(Dump(lists[size_t(i)]->Get(0)).find(std::string("0, 77, 0, ") + types[i] + ", E002"), std::string::npos);
    }
}

// An item type the model does not know stops the run: a corrupted loader,
// never user input.
TEST(PayRunSubProcessors, PendingRowOfAnUnknownTypeIsRefused)
{
    auto ds = TMemDataSet::New(QStringLiteral("Pending"));
    ds->AddFields({ Def("Employee", TFieldType::String, 30), Def("PIType", TFieldType::FixedChar, 2), Def("Amount", TFieldType::Decimal, 0, 2) });
    ds->Append();
    ds->SetValue("Employee", "E001");
    ds->SetValue("PIType", "ZZ");
    TRunFixture run;
    QStringList a, b, c;
    const auto pending = std::make_shared<TPayroll_Sub_Processor_Pending_2008>(ds, RunKey, TSQLClauses::New(), &a, &b, &c);
    EXPECT_THROW(NewPayroll(run, NewAttribute())->Accept(pending), EAssertionFailed);
}
