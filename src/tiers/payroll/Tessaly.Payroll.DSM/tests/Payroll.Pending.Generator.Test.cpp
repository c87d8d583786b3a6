// The zero pending rows appended before a run: which bindings the settings
// write, in which order, and the rows each writes, through stand-ins of the
// pending items' bindings that write their entry tables plainly.

#include <gtest/gtest.h>

#include "App.Clock.h"
#include "DataSnap.OPF.h"
#include "DataSnap.StdRules.h"
#include "Payroll.Pending.Generator.h"
#include "Payroll.Seed.h"

namespace {

// A pending binding's stand-in: every row of its entry table, new rows keyed
// from the table's series and completed with the columns a user leaves.
class TStandInPendingModule : public TDSPModule {
public:
    TDSPAccess Access() const override { return TDSPAccess::Rights({ QStringLiteral("{TEST-MODULE}") }, { QStringLiteral("{TEST-MODULE}") }).NoEmployeeRows("a test's rows"); }
    explicit TStandInPendingModule(QString table)
        : FTable(std::move(table))
    {
    }
    QString GetDataAccessName() const override { return FTable; }
    IDataItemPtr NewDataItem() override { return std::make_shared<TDataTable>(QString(), FTable); }
    void DoCreateServices(IDSPRules& rules) override
    {
        rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("TransKey")));
        rules.Add(std::make_shared<TDSPRule_AutoInc>(QString(), FTable, QStringLiteral("TransKey")));
        rules.Add(std::make_shared<TStandInDefaults>());
    }

private:
    class TStandInDefaults : public TDSPRule_Write {
    public:
        TStandInDefaults()
            : TDSPRule(QString())
            , TDSPRule_Write(QString())
        {
        }
        void DoBeforeInsert(const IDBConnectionPtr&, TDSPDelta& delta, bool&, int&) override
        {
            for (const char* field : { "Project", "Job", "Task", "Code" })
                if (delta.HasField(QLatin1String(field)) && !delta.IsAssigned(QLatin1String(field)))
                    delta.SetNewValue(QLatin1String(field), TVariant(QStringLiteral("----")));
            if (delta.HasField(QStringLiteral("AutoPost")))
                delta.SetNewValue(QStringLiteral("AutoPost"), TVariant(0));
        }
    };
    QString FTable;
};

class TStandInPendingClient : public TDataSnapClient {
public:
    explicit TStandInPendingClient(QString table)
        : FTable(std::move(table))
    {
    }

protected:
    QString DefaultServiceName() const override { return FTable; }
    TDSPModulePtr NewServerModule() const override { return std::make_shared<TStandInPendingModule>(FTable); }

private:
    QString FTable;
};

class TStandInPendingBinding : public TInterfacedObject, public virtual IBOPF {
public:
    TStandInPendingBinding(const IDataSnapBrokerPtr& broker, const QString& table, QStringList* opened)
        : FClient(std::make_shared<TStandInPendingClient>(table))
        , FOpened(opened)
        , FTable(table)
    {
        FClient->SetBroker(broker);
    }
    TPersistenceClass GetPersistenceClass() const override { return TPersistenceClass::Multi; }
    QString BOKey() const override { return QString(); }
    QString DSCKey() const override { return QString(); }
    const std::vector<std::pair<QString, QString>>& Details() const override { return FDetails; }
    QString DetailBOKey(const QString&) const override { return QString(); }
    void Open(const TDBParams& params) override
    {
        *FOpened << FTable + QStringLiteral(" from ") + params.Find(QStringLiteral("DateFrom"))->AsDateTime().ToDate().toString(Qt::ISODate);
        FClient->Open(params);
    }
    IDataSnapClientPtr Client() const override { return FClient; }
    IMemDataSetPtr Records() const override { return FClient->GetMainDataSet(); }
    void Save() override { FClient->ApplyUpdates(); }

private:
    IDataSnapClientPtr FClient;
    QStringList* FOpened;
    QString FTable;
    std::vector<std::pair<QString, QString>> FDetails;
};

class PendingGenerator : public ::testing::Test {
protected:
    void SetUp() override { Broker = TDataSnapBroker::New(Seed.Db, TDataSnapSession::Open(Seed.Db, "ADMIN")); }
    void Run(const TPendingTransGenerator& g)
    {
        g.Execute(Broker, [this](TPersistenceClass, const IDataSnapBrokerPtr& broker, const QString& binding) -> IBOPFPtr {
            const std::pair<const char*, const char*> tables[] = { { "Payroll.Trans.Wages.Pending.OPF", "PT_WA" },
                { "Payroll.Trans.Overtime.Pending.OPF", "PT_OT" }, { "Payroll.Trans.Allowance.Pending.OPF", "PT_AL" },
                { "Payroll.Trans.Deduction.Pending.OPF", "PT_DE" }, { "Payroll.Trans.PaidLeave.Pending.OPF", "PT_PL" },
                { "Payroll.Trans.UnpaidLeave.Pending.OPF", "PT_UL" } };
            for (const auto& [name, table] : tables)
                if (binding == QLatin1String(name))
                    return std::make_shared<TStandInPendingBinding>(broker, QLatin1String(table), &Opened);
            return nullptr;
        });
    }
    QString Rows(const QString& sql)
    {
        QStringList out;
        for (auto r = Seed.Db->Open(sql); !r->Eof(); r->Next()) {
            QStringList row;
            for (int i = 0; i < r->FieldCount(); ++i)
                row << r->Field(i)->AsString().trimmed();
            out << row.join(u',');
        }
        return out.join(u';');
    }
    TPayrollSeed Seed;
    IDataSnapBrokerPtr Broker;
    QStringList Opened;
};

// The settings choose the bindings, in the one order they are written; the
// allowance and deduction kinds only with codes to write.
TEST(PendingGeneratorSettings, BindingsInOrder)
{
    EXPECT_TRUE(TPendingTransGenerator().BindingNames().isEmpty());
    EXPECT_TRUE(TPendingTransGenerator().SetAllowance(true).SetDeduction(true).BindingNames().isEmpty());
    const QStringList every = TPendingTransGenerator()
                                  .SetDeduction(true)
                                  .SetDeductionList({ "D1" })
                                  .SetAllowance(true)
                                  .SetAllowanceList({ "A1" })
                                  .SetUnpaidLeave(true)
                                  .SetTaxCP38(true)
                                  .SetLoan(true)
                                  .SetCompensation(true)
                                  .SetPaidLeave(true)
                                  .SetBonus(true)
                                  .SetDirectorFee(true)
                                  .SetCommission(true)
                                  .SetOvertime(true)
                                  .SetWage(true)
                                  .BindingNames();
    EXPECT_EQ(every,
        QStringList({ "Payroll.Trans.Wages.Pending.OPF", "Payroll.Trans.Overtime.Pending.OPF", "Payroll.Trans.Commission.Pending.OPF",
            "Payroll.Trans.Director.Pending.OPF", "Payroll.Trans.Bonus.Pending.OPF", "Payroll.Trans.PaidLeave.Pending.OPF",
            "Payroll.Trans.Compensation.Pending.OPF", "Payroll.Trans.Loan.Pending.OPF", "Payroll.Trans.CP38.Pending.OPF",
            "Payroll.Trans.UnpaidLeave.Pending.OPF", "Payroll.Trans.Allowance.Pending.OPF", "Payroll.Trans.Deduction.Pending.OPF" }));
}

// Two employees and three allowance codes: six zero rows, employee by
// employee, dated the post date; wages one row each. Each binding opens on a
// window after every date, so it holds no row of its own.
TEST_F(PendingGenerator, ZeroRowsPerEmployeeAndCode)
{
    const TDateTime post = TDateTime::EncodeDate(2024, 3, 31);
    Run(TPendingTransGenerator()
            .SetWage(true)
            .SetAllowance(true)
            .SetAllowanceList({ "A1", "A2", "A3" })
            .SetDeduction(true)
            .SetEmployees({ "E001", "E002" })
            .SetPostDate(post));
    EXPECT_EQ(Opened, QStringList({ "PT_WA from 9999-12-31", "PT_AL from 9999-12-31" }));
    EXPECT_EQ(Rows("SELECT Employee, Amount, EntryDate, TransDate, PostDate FROM PT_WA ORDER BY TransKey"),
        "E001,0,2024-03-31,2024-03-31,2024-03-31;E002,0,2024-03-31,2024-03-31,2024-03-31");
    EXPECT_EQ(Rows("SELECT Employee, Code, Amount, PostDate FROM PT_AL ORDER BY TransKey"),
        "E001,A1,0,2024-03-31;E001,A2,0,2024-03-31;E001,A3,0,2024-03-31;E002,A1,0,2024-03-31;E002,A2,0,2024-03-31;E002,A3,0,2024-03-31");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PT_DE"), "0");
}

// Without a post date the rows carry today's date; without employees each
// chosen binding is still opened and saved, and writes nothing.
TEST_F(PendingGenerator, TodayAndNoEmployees)
{
    {
        TAppClockOverride today(TDateTime::EncodeDate(2024, 7, 9));
        Run(TPendingTransGenerator().SetOvertime(true).SetEmployees({ "E001" }));
    }
    EXPECT_EQ(Rows("SELECT Employee, PostDate FROM PT_OT"), "E001,2024-07-09");
    Opened.clear();
    Run(TPendingTransGenerator().SetWage(true).SetOvertime(true));
    EXPECT_EQ(Opened.size(), 2);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PT_WA"), "0");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PT_OT"), "1");
}

// Leave rows name a leave type of their kind (the bindings refuse one
// without): the first active one of the employee's leave group, else the
// company's first; inactive types, unentitled paid types and types of the
// other kind are passed over. They carry one day (zero days are refused)
// and amount 0.
TEST_F(PendingGenerator, LeaveRowsTakeTheEmployeesLeaveType)
{
    const struct {
        const char* Code;
        int Active, Entitle, Unpaid;
    } types[] = {
        { "00PL", 0, 1, 0 }, // inactive
        { "01PL", 1, 0, 0 }, // not entitled: no paid-leave type
        { "02PL", 1, 1, 0 }, // the company's first paid type
        { "02UL", 1, 0, 1 }, // the company's first unpaid type
        { "G0UL", 0, 0, 1 }, // inactive, though in the group
        { "G1PL", 1, 1, 0 },
        { "G2PL", 1, 1, 0 },
        { "G3UL", 1, 0, 1 },
    };
    int key = 9000;
    for (const auto& t : types)
        Seed.Db->Execute(QStringLiteral("INSERT INTO LV_TYPE (AutoKey, Code, Description, IsDefault, IsActive, IsEntitle, IsUnpaid, IsBF, RowVer) "
                                        "VALUES (?, ?, ?, 0, ?, ?, ?, 0, 0)"),
            { ++key, QString::fromLatin1(t.Code), QString::fromLatin1(t.Code), t.Active, t.Entitle, t.Unpaid });
    Seed.Db->Execute(QStringLiteral("INSERT INTO LV_GROUP (AutoKey, Code, IsDefault, IsActive, RowVer) VALUES (9100, 'GRP', 0, 1, 0)"));
    for (const char* type : { "G2PL", "G1PL", "G0UL", "G3UL" })
        Seed.Db->Execute(QStringLiteral("INSERT INTO LV_GROUP_DTL (AutoKey, Code, LeaveType, RowVer) VALUES (?, 'GRP', ?, 0)"),
            { ++key, QString::fromLatin1(type) });
    for (const char* code : { "E001", "E002" }) {
        TPayrollSeed::TEmployee e;
        e.Code = QString::fromLatin1(code);
        Seed.Employee(e);
    }
    // E002's group has no leave type at all.
    Seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET LeaveGroup = 'GRP' WHERE Code = 'E001'"));
    Seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET LeaveGroup = 'EMPTY' WHERE Code = 'E002'"));

    Run(TPendingTransGenerator().SetPaidLeave(true).SetUnpaidLeave(true).SetEmployees({ "E001", "E002" }).SetPostDate(TDateTime::EncodeDate(2024, 3, 31)));
    EXPECT_EQ(Rows("SELECT Employee, Code, LeaveDay, Rate, Amount FROM PT_PL ORDER BY TransKey"), "E001,G1PL,1,0,0;E002,02PL,1,0,0");
    EXPECT_EQ(Rows("SELECT Employee, Code, LeaveDay, Rate, Amount FROM PT_UL ORDER BY TransKey"), "E001,G3UL,1,0,0;E002,02UL,1,0,0");
}

} // namespace
