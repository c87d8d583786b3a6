// The shared payroll dataset rules on a company made by TPayrollDB::Create:
// an allowance module composed as the master modules compose them (code
// references, processed items, row versions, contribution switches, the tax
// code check), the claim limits, the attachment count and the code checks.

#include <gtest/gtest.h>

#include "DataSnap.Module.h"
#include "DataSnap.StdRules.h"
#include "Integrity.Resource.h"
#include "Payroll.DSPRule.h"
#include "Payroll.Seed.h"

namespace {

// A module over one table whose rules a test composes.
class TRuleModule : public TDSPModule {
public:
    TDSPAccess Access() const override { return TDSPAccess::Rights({ QStringLiteral("{TEST-MODULE}") }, { QStringLiteral("{TEST-MODULE}") }).NoEmployeeRows("a test's rows"); }
    TRuleModule(QString table, std::function<void(IDSPRules&)> compose)
        : FTable(std::move(table))
        , FCompose(std::move(compose))
    {
    }
    QString GetDataAccessName() const override { return QStringLiteral("Test.") + FTable + QStringLiteral(".DI"); }
    IDataItemPtr NewDataItem() override { return std::make_shared<TDataTable>(QString(), FTable); }
    void DoCreateServices(IDSPRules& rules) override
    {
        rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("AutoKey")));
        FCompose(rules);
    }

private:
    QString FTable;
    std::function<void(IDSPRules&)> FCompose;
};

// The allowance master as its module composes it: checks first, then the
// writes that follow a changed code.
void ComposeAllowance(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_AutoInc>(QString(), QStringLiteral("PR_AL"), QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_RowVersion>(QString(), QStringLiteral("AutoKey"), QStringLiteral("PR_AL")));
    rules.Add(TDSPRule_Payroll::NewContribServices(QString()));
    rules.Add(std::make_shared<TDSPRule_Allowance_CheckTaxCode>(QString(), QStringLiteral("Code")));
    rules.Add(std::make_shared<TDSPRule_CascadeUpdateIntegrity>(QString(), TIntegrityResource::Document(QStringLiteral("D_PR_ALLOWANCE"))));
    rules.Add(std::make_shared<TDSPRule_Update_Payroll_Trans>(QString(), QStringLiteral("AL")));
    rules.Add(std::make_shared<TDSPRule_PI_IncProcessRowVer>(QString(), QStringLiteral("AL")));
    rules.Add(std::make_shared<TDSPRule_PI_IncEmployeeRowVer>(QString(), QStringLiteral("HR_EMP_AL")));
}

class PayrollRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* e : { "E001", "E002" }) {
            TPayrollSeed::TEmployee emp;
            emp.Code = QLatin1String(e);
            S.Employee(emp);
        }
        S.Db->Execute(QStringLiteral("UPDATE HR_EMP SET RowVer = 5"));
        S.Allowance(QStringLiteral("A1"), 1, 159);
        S.Allowance(QStringLiteral("B1"), 1, 159);
        S.FixedAllowance(QStringLiteral("E001"), QStringLiteral("A1"), Currency::FromUnits(100), 159);
        S.FixedAllowance(QStringLiteral("E002"), QStringLiteral("B1"), Currency::FromUnits(100), 159);
        for (int64_t run : { 1, 2, 3 })
            S.Db->Execute(QStringLiteral("INSERT INTO PT_Process (PRKey, ProcDate, PayYear, PayMonth, RowVer) VALUES (?, ?, 2024, 3, 7)"),
                { run, TDateTime::EncodeDate(2024, 3, 28) });
        Posted(1, "AL", "A1");
        Posted(2, "DE", "A1"); // a deduction that happens to share the code
        Posted(3, "AL", "B1");
        Broker = TDataSnapBroker::New(S.Db, std::make_shared<TDataSnapSession>(QStringLiteral("ADMIN"), QHash<QString, int> { { QStringLiteral("{TEST-MODULE}"), 1 } }));
    }

    void Posted(int64_t run, const char* type, const char* code)
    {
        S.Db->Execute(QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount) "
                                     "VALUES (?, ?, ?, ?, ?, 'E001', '----', '----', '----', 1)"),
            { ++NextKey, run, NextKey, QString::fromLatin1(type), QString::fromLatin1(code) });
    }

    TDSPDeltaPtr NewDelta(TDSPModule& m)
    {
        TFieldDefs defs;
        for (const auto& f : m.GetRecords(*Broker)->FieldDefs())
            defs.push_back(f);
        return TDSPDelta::New(QString(), defs);
    }
    // An update of the row of that code, old values as the module reads them.
    TDSPDeltaPtr EditOf(TDSPModule& m, const QString& code)
    {
        const IMemDataSetPtr rows = m.GetRecords(*Broker);
        EXPECT_TRUE(rows->Locate(QStringLiteral("Code"), { TVariant(code) }));
        auto d = NewDelta(m);
        d->Append(TUpdateKind::Update);
        for (const auto& f : rows->FieldDefs())
            d->SetOldValue(f.Name, rows->FieldByName(f.Name)->AsVariant());
        return d;
    }
    QString Rows(const QString& sql) const
    {
        QStringList out;
        for (auto r = S.Db->Open(sql); !r->Eof(); r->Next()) {
            QStringList row;
            for (int i = 0; i < r->FieldCount(); ++i)
                row << r->Field(i)->AsString();
            out << row.join(u',');
        }
        return out.join(u';');
    }

    TPayrollSeed S;
    IDataSnapBrokerPtr Broker;
    int64_t NextKey = 100;
};

// The eight switches read from ContribAttr in their order, and written back
// into it bit by bit.
TEST_F(PayrollRules, ContributionSwitchesShowAndSetTheirBits)
{
    TRuleModule m(QStringLiteral("PR_AL"), ComposeAllowance);
    const IMemDataSetPtr rows = m.GetRecords(*Broker);
    const TFieldDefs defs = rows->FieldDefs();
    QStringList added;
    for (size_t i = defs.size() - 8; i < defs.size(); ++i) {
        added << defs[i].Name;
        EXPECT_EQ(defs[i].DataType, TFieldType::Boolean);
    }
    EXPECT_EQ(added.join(u' '), QStringLiteral("EPF SOCSO PCB OT EA HRDF PA EIS"));
    ASSERT_TRUE(rows->Locate(QStringLiteral("Code"), { TVariant(QStringLiteral("A1")) }));
    QString shown;
    for (const auto& f : added)
        shown += rows->FieldByName(f)->AsBoolean() ? u'1' : u'0';
    EXPECT_EQ(shown, QStringLiteral("11101101")); // 159 = EPF SOCSO PCB EA HRDF EIS

    auto d = EditOf(m, QStringLiteral("A1"));
    d->SetNewValue(QStringLiteral("EPF"), TVariant(false));
    d->SetNewValue(QStringLiteral("OT"), TVariant(true));
    d->SetNewValue(QStringLiteral("PA"), TVariant(true));
    m.ApplyUpdates(*Broker, *d);
    EXPECT_EQ(Rows("SELECT ContribAttr FROM PR_AL WHERE Code = 'A1'"), QStringLiteral("254")); // 159 - 1 + 32 + 64
}

// Renaming A1 to A2: the fixed items and entries through the integrity
// document, the processed allowance items through the rule, and never a
// deduction posted under the same code; the runs and employees holding A2
// get a new row version, the others keep theirs. A description-only change
// issues no statement.
TEST_F(PayrollRules, ARenamedAllowanceFollowsIntoItsProcessedItemsOnly)
{
    TRuleModule m(QStringLiteral("PR_AL"), ComposeAllowance);
    auto d = EditOf(m, QStringLiteral("A1"));
    d->SetNewValue(QStringLiteral("Description"), TVariant(QStringLiteral("Meal")));
    m.ApplyUpdates(*Broker, *d);
    EXPECT_EQ(Rows("SELECT PIType, PICode FROM PT_TRANS ORDER BY AutoKey"), QStringLiteral("AL,A1;DE,A1;AL,B1"));
    EXPECT_EQ(Rows("SELECT RowVer FROM PT_PROCESS ORDER BY PRKey"), QStringLiteral("7;7;7"));
    EXPECT_EQ(Rows("SELECT RowVer FROM HR_EMP ORDER BY Code"), QStringLiteral("5;5"));

    d = EditOf(m, QStringLiteral("A1"));
    d->SetNewValue(QStringLiteral("Code"), TVariant(QStringLiteral("A2")));
    m.ApplyUpdates(*Broker, *d);
    EXPECT_EQ(Rows("SELECT PIType, PICode FROM PT_TRANS ORDER BY AutoKey"), QStringLiteral("AL,A2;DE,A1;AL,B1"));
    EXPECT_EQ(Rows("SELECT Code, PICode FROM HR_EMP_AL ORDER BY Code"), QStringLiteral("E001,A2;E002,B1"));
    EXPECT_EQ(Rows("SELECT RowVer FROM PT_PROCESS ORDER BY PRKey"), QStringLiteral("8;7;7"));
    EXPECT_EQ(Rows("SELECT RowVer FROM HR_EMP ORDER BY Code"), QStringLiteral("6;5"));

    // Assigned its own value again: not a change, nothing follows.
    d = EditOf(m, QStringLiteral("A2"));
    d->SetNewValue(QStringLiteral("Code"), TVariant(QStringLiteral("A2")));
    m.ApplyUpdates(*Broker, *d);
    EXPECT_EQ(Rows("SELECT RowVer FROM PT_PROCESS ORDER BY PRKey"), QStringLiteral("8;7;7"));
}

// An allowance with a tax code counts for PCB (normal or additional) and for
// the EA form; the refusal names the allowance and what it lacks, and
// leaves the table as it was.
TEST_F(PayrollRules, AnAllowanceWithATaxCodeMustCountForPCBAndEA)
{
    TRuleModule m(QStringLiteral("PR_AL"), ComposeAllowance);
    const struct {
        const char* code;
        const char* taxCode;
        bool pcb, pa, ea;
        const char* refusal;
    } cases[] = {
        { "T1", "TA.2500", true, false, true, nullptr },
        { "T2", "TA.2500", false, true, true, nullptr },
        { "T3", "TA.2500", false, true, false, "Allowance (T3) must contribute to EA as tax code is selected" },
        { "T4", "TA.2500", false, false, true, "Allowance (T4) must contribute to PCB as tax code is selected" },
        { "T5", "TA.2500", false, false, false, "Allowance (T5) must contribute to PCB as tax code is selected" },
        { "T6", "", false, false, false, nullptr },
        { "T7", nullptr, false, false, false, nullptr },
    };
    for (const auto& c : cases) {
        auto d = NewDelta(m);
        d->Append(TUpdateKind::Insert);
        d->SetNewValue(QStringLiteral("Code"), TVariant(QLatin1String(c.code)));
        d->SetNewValue(QStringLiteral("TaxCode"), c.taxCode ? TVariant(QLatin1String(c.taxCode)) : TVariant());
        d->SetNewValue(QStringLiteral("PCB"), TVariant(c.pcb));
        d->SetNewValue(QStringLiteral("PA"), TVariant(c.pa));
        d->SetNewValue(QStringLiteral("EA"), TVariant(c.ea));
        try {
            m.ApplyUpdates(*Broker, *d);
            EXPECT_FALSE(c.refusal) << c.code << " was accepted";
        } catch (const EUserError& e) {
            EXPECT_EQ(e.Message(), QLatin1String(c.refusal ? c.refusal : "")) << c.code;
        }
    }
    EXPECT_EQ(Rows("SELECT Code FROM PR_AL WHERE Code LIKE 'T%' ORDER BY Code"), QStringLiteral("T1;T2;T6;T7"));

    // The same check on an edit: clearing EA of an allowance with a tax code.
    auto d = EditOf(m, QStringLiteral("T1"));
    d->SetNewValue(QStringLiteral("EA"), TVariant(false));
    EXPECT_THROW(m.ApplyUpdates(*Broker, *d), EUserError);
    EXPECT_EQ(Rows("SELECT BIN_AND(ContribAttr, 8) FROM PR_AL WHERE Code = 'T1'"), QStringLiteral("8"));
}

TEST_F(PayrollRules, AClaimsYearlyLimitIsNeverBelowItsMonthlyLimit)
{
    TRuleModule m(QStringLiteral("PR_CL"), [](IDSPRules& r) {
        r.Add(std::make_shared<TDSPRule_AutoInc>(QString(), QStringLiteral("PR_CL"), QStringLiteral("AutoKey")));
        r.Add(std::make_shared<TDSPRule_Claim_CheckLimit>(QString(), QStringLiteral("Code")));
    });
    const auto money = [](const char* v) { return v ? TVariant(Currency::Parse(QString::fromLatin1(v))) : TVariant(); };
    const struct {
        const char* code;
        const char *yearly, *monthly;
        bool accepted;
    } cases[] = {
        { "C1", "100.00", "100.00", true }, { "C2", "99.00", "100.00", false }, { "C3", "99.99", "100.00", false },
        { "C4", nullptr, "100.00", true }, { "C5", "100.00", nullptr, true }, { "C6", "1200.00", "100.00", true },
    };
    for (const auto& c : cases) {
        auto d = NewDelta(m);
        d->Append(TUpdateKind::Insert);
        d->SetNewValue(QStringLiteral("Code"), TVariant(QLatin1String(c.code)));
        d->SetNewValue(QStringLiteral("YearlyLimit"), money(c.yearly));
        d->SetNewValue(QStringLiteral("MonthlyLimit"), money(c.monthly));
        if (c.accepted) {
            EXPECT_NO_THROW(m.ApplyUpdates(*Broker, *d)) << c.code;
        } else {
            try {
                m.ApplyUpdates(*Broker, *d);
                ADD_FAILURE() << c.code << " was accepted";
            } catch (const EUserError& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("Claim (%1) yearly limit must be greater than or equal to monthly limit").arg(QLatin1String(c.code)));
            }
        }
    }
    // An edit that lowers only the yearly limit of C1 is checked with the
    // monthly limit it keeps.
    auto d = EditOf(m, QStringLiteral("C1"));
    d->SetNewValue(QStringLiteral("YearlyLimit"), money("50.00"));
    EXPECT_THROW(m.ApplyUpdates(*Broker, *d), EUserError);
    EXPECT_EQ(Rows("SELECT Code FROM PR_CL WHERE Code LIKE 'C%' ORDER BY Code"), QStringLiteral("C1;C4;C5;C6"));
}

TEST(AttachmentCount, CountsLinesAsAListOfLinesDoes)
{
    const struct {
        const char* text;
        int lines;
    } cases[] = {
        { "", 0 }, { "a", 1 }, { "a\nb\n", 2 }, { "a\nb", 2 }, { "a\r\nb\r\nc\r\n", 3 }, { "a\rb", 2 }, { "a\n\nb", 3 }, { "\n", 1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDSPRule_ZevodavIviri_AttachmentCount::LineCount(QLatin1String(c.text)), c.lines) << c.text;
    EXPECT_EQ(TDSPRule_ZevodavIviri_AttachmentCount::CountFieldName("Attachments"), QStringLiteral("AttachmentCount"));
    EXPECT_EQ(TDSPRule_ZevodavIviri_AttachmentCount::CountFieldName("FILES"), QStringLiteral("FILECount"));
    EXPECT_EQ(TDSPRule_ZevodavIviri_AttachmentCount::CountFieldName("Attach"), QStringLiteral("AttachCount"));
    EXPECT_EQ(TDSPRule_ZevodavIviri_AttachmentCount::New(QString(), "Attachments")->Count(), 2);
}

// Claims read with their attachment count; the count travels with the delta
// but is never written nor used to find the row.
TEST_F(PayrollRules, ClaimsShowTheirAttachmentCountWhichIsNeverWritten)
{
    const TDateTime d = TDateTime::EncodeDate(2024, 3, 10);
    for (const auto& [key, attachments] : { std::pair<int64_t, TVariant> { 1, TVariant(QByteArray("a.pdf\nb.jpg\nc.png\n")) }, { 2, TVariant() },
             { 3, TVariant(QByteArray()) } })
        S.Db->Execute(QStringLiteral("INSERT INTO PT_CL (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Code, Attachments) "
                                     "VALUES (?, ?, ?, ?, 'E001', '----', '----', '----', '----', ?)"),
            { key, d, d, d, attachments });
    TRuleModule m(QStringLiteral("PT_CL"), [](IDSPRules& r) { r.Add(TDSPRule_ZevodavIviri_AttachmentCount::New(QString(), QStringLiteral("Attachments"))); });
    const IMemDataSetPtr rows = m.GetRecords(*Broker);
    std::map<int64_t, int> counts;
    for (rows->First(); !rows->Eof(); rows->Next())
        counts[rows->FieldByName("TransKey")->AsInt64()] = rows->FieldByName("AttachmentCount")->AsInteger();
    EXPECT_EQ(counts, (std::map<int64_t, int> { { 1, 3 }, { 2, 0 }, { 3, 0 } }));

    auto delta = NewDelta(m);
    delta->Append(TUpdateKind::Update);
    delta->SetNewValue("AttachmentCount", TVariant(9));
    EXPECT_TRUE(delta->IsWritten("AttachmentCount"));
    for (int i = 0; i < m.Rules()->Count(); ++i)
        if (auto w = std::dynamic_pointer_cast<TDSPRule_Write>(m.Rules()->Get(i)))
            w->OnUpdateData(S.Db, *delta);
    EXPECT_FALSE(delta->IsWritten("AttachmentCount"));
    EXPECT_TRUE(delta->IsWritten("Attachments"));
}

// Runs a check on a one-row insert of the value into a dataset of one field.
bool Accepts(TDSPRule_Write& check, const IDBConnectionPtr& db, const QString& field, const TVariant& value)
{
    TFieldDef def;
    def.Name = field;
    def.DataType = TFieldType::String;
    def.Size = 40;
    auto d = TDSPDelta::New(QString(), { def });
    d->Append(TUpdateKind::Insert);
    d->SetNewValue(field, value);
    bool applied = false;
    int options = 0;
    try {
        check.DoBeforeInsert(db, *d, applied, options);
        return true;
    } catch (const Exception&) {
        // The check's refusal, or the data layer's for a text longer than
        // any code: either refuses the delta.
        return false;
    }
}

template <class T>
std::shared_ptr<TDSPRule_Write> CheckOf()
{
    return std::make_shared<T>(QString(), QStringLiteral("F"));
}

// Each code table check against the company's own tables: the seeded code
// passes, an unknown one and an empty one do not.
TEST_F(PayrollRules, TableCodeChecksLookInTheirOwnTable)
{
    const struct {
        const char* name;
        std::shared_ptr<TDSPRule_Write> check;
        const char* valid;
    } cases[] = {
        { "Employee", CheckOf<TDSPRule_CheckAnalysisCode_Employee>(), "E001" },
        { "Branch", CheckOf<TDSPRule_CheckAnalysisCode_Branch>(), "----" },
        { "Department", CheckOf<TDSPRule_CheckAnalysisCode_Department>(), "----" },
        { "HRGroup", CheckOf<TDSPRule_CheckAnalysisCode_HRGroup>(), "----" },
        { "Category", CheckOf<TDSPRule_CheckAnalysisCode_Category>(), "----" },
        { "Project", CheckOf<TDSPRule_CheckAnalysisCode_Project>(), "----" },
        { "Job", CheckOf<TDSPRule_CheckAnalysisCode_Job>(), "----" },
        { "Task", CheckOf<TDSPRule_CheckAnalysisCode_Task>(), "----" },
        { "Race", CheckOf<TDSPRule_CheckAnalysisCode_Race>(), "----" },
        { "HistoryType", CheckOf<TDSPRule_CheckAnalysisCode_HistoryType>(), "----" },
        { "Wages", CheckOf<TDSPRule_CheckAnalysisCode_Wages>(), "----" },
        { "Allowance", CheckOf<TDSPRule_CheckAnalysisCode_Allowance>(), "A1" },
        { "Overtime", CheckOf<TDSPRule_CheckAnalysisCode_Overtime>(), "----" },
        { "Commission", CheckOf<TDSPRule_CheckAnalysisCode_Commission>(), "----" },
        { "Claim", CheckOf<TDSPRule_CheckAnalysisCode_Claim>(), "----" },
        { "Deduction", CheckOf<TDSPRule_CheckAnalysisCode_Deduction>(), "----" },
        { "Frequency", CheckOf<TDSPRule_CheckAnalysisCode_Frequency>(), "----" },
        { "Contribution", CheckOf<TDSPRule_CheckAnalysisCode_Contribution>(), "----" },
        { "PaymentMethod", CheckOf<TDSPRule_CheckAnalysisCode_PaymentMethod>(), "----" },
        { "Calendar", CheckOf<TDSPRule_CheckAnalysisCode_Calendar>(), "----" },
        { "LeaveType", CheckOf<TDSPRule_CheckAnalysisCode_LeaveType>(), "AL" },
        { "LeaveGroup", CheckOf<TDSPRule_CheckAnalysisCode_LeaveGroup>(), "----" },
        { "WorkOT", CheckOf<TDSPRule_CheckAnalysisCode_WorkOT>(), "----" },
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Accepts(*c.check, S.Db, "F", TVariant(QLatin1String(c.valid)))) << c.name;
        EXPECT_FALSE(Accepts(*c.check, S.Db, "F", TVariant(QStringLiteral("NOPE")))) << c.name;
        EXPECT_FALSE(Accepts(*c.check, S.Db, "F", TVariant(QString()))) << c.name;
    }
    // Only the employee's own table: a branch code is no employee.
    EXPECT_FALSE(Accepts(*CheckOf<TDSPRule_CheckAnalysisCode_Employee>(), S.Db, "F", TVariant(QStringLiteral("----"))));
}

TEST(PayrollCodeChecks, ListChecksAcceptTheirCodesAndEmptyWhereAllowed)
{
    const IDBConnectionPtr none; // a list check never asks the database
    const struct {
        const char* name;
        std::shared_ptr<TDSPRule_Write> check;
        std::vector<const char*> valid, invalid;
        bool emptyPasses;
    } cases[] = {
        { "Bank", CheckOf<TDSPRule_CheckAnalysisCode_Bank>(), { "MBBEMY", "CIBBMY" }, { "EOBBMY" /* gone */, "mbbemy", "XXXXMY" }, true },
        { "Country", CheckOf<TDSPRule_CheckAnalysisCode_Country>(), { "MY", "SG", "ID" }, { "my", "MYS", "XX" }, false },
        { "TaxChild", CheckOf<TDSPRule_CheckAnalysisCode_TaxChild>(), { "TC.1000", "TC.3500" }, { "TC.4000", "TA.1000" }, true },
        { "TaxAllowance", CheckOf<TDSPRule_CheckAnalysisCode_TaxAllowance>(), { "TA.1000", "TA.9500" }, { "TA.0001", "ta.1000" }, true },
        { "TaxBenefit", CheckOf<TDSPRule_CheckAnalysisCode_TaxBenefit>(), { "TB.1000", "TB.6000" }, { "TB.6500", "TD.1000" }, false },
        { "TaxDeduction", CheckOf<TDSPRule_CheckAnalysisCode_TaxDeduction>(), { "TD.1000", "TD.9700", "ZAKAT", "LEVY", "DEPARTURE.LEVY" },
            { "TD.9999", "zakat" }, false },
    };
    for (const auto& c : cases) {
        for (const char* v : c.valid)
            EXPECT_TRUE(Accepts(*c.check, none, "F", TVariant(QLatin1String(v)))) << c.name << " " << v;
        for (const char* v : c.invalid)
            EXPECT_FALSE(Accepts(*c.check, none, "F", TVariant(QLatin1String(v)))) << c.name << " " << v;
        EXPECT_EQ(Accepts(*c.check, none, "F", TVariant(QString())), c.emptyPasses) << c.name;
        EXPECT_EQ(Accepts(*c.check, none, "F", TVariant()), c.emptyPasses) << c.name;
    }
}

// An unpaid-leave item names a leave type marked unpaid. The code is bound:
// a hostile text is compared as a code, refused, and runs nothing; a stored
// leave type with a quote in its code is found as it is.
TEST_F(PayrollRules, UnpaidLeaveNamesAnUnpaidLeaveTypeAndIsNeverPastedIntoSQL)
{
    S.Db->Execute(QStringLiteral("INSERT INTO LV_TYPE (AutoKey, Code, Description, IsActive, IsUnpaid, RowVer) VALUES (?, ?, 'x', 1, 1, 0)"),
        { S.Db->NextValue(QStringLiteral("LV_TYPE")), QStringLiteral("O'NPL") });
    auto check = CheckOf<TDSPRule_CheckAnalysisCode_LeaveType_IsUnpaid>();
    const struct {
        const char* code;
        bool accepted;
    } cases[] = {
        { "UL", true }, { "AL", false }, { "MC", false }, { "NONE", false }, { "O'NPL", true }, { "", false },
        { "UL' OR '1'='1", false }, { "' OR 1=1 --", false }, { "X'; DELETE FROM LV_TYPE; --", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Accepts(*check, S.Db, "F", TVariant(QString::fromLatin1(c.code))), c.accepted) << c.code;
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM LV_TYPE"), QStringLiteral("5"));
}

} // namespace
