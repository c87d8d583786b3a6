// Single facts of payroll storage and of the run request: a 2008 pay sheet
// of a fresh month-end run takes a new wages row; pay years before 2000 are
// refused and January 2000 runs; a general payroll transaction reads back as
// written and follows its master when the master's code changes (for a
// leave type only while it stays an unpaid leave type).

#include "HR.BO.Employee.Intf.h"
#include "Leave.BO.Intf.h"
#include "Payroll.BO.Intf.h"
#include "Payroll.TestCase.Frame.h"
#include "Payroll.Trans.BO.Intf.Records.h"
#include "Payroll.Trans.TestCase.h"
#include "Values.h"

namespace {

TTestCompany& kTransCompany [[maybe_unused]] = AddTestCompany();

// ---- A new wages row on a just-processed 2008 pay sheet ---------------------

class TTestCase_PaySheet_P04 : public TTestCase_PaySheet {};

TEST_F(TTestCase_PaySheet_P04, Test_BU_00004)
{
    const int64_t key = ProcessMonthEnd(TDateTime::EncodeDate(2008, 1, 31), { FCode });
    auto binding = NewBinding("Payroll.PaySheet.2008.OPF");
    binding->Params().Set("PRKey", TVariant(key));
    binding->Params().Set("Code", TVariant(FCode));
    IBOPtr sheet = binding->Load();
    ASSERT_TRUE(sheet->IsFilled());
    IBOPtr wages = sheet->Find("D_Wages");
    ASSERT_TRUE(wages);
    const int before = RowsOf(wages)->RecordCount();
    RowsOf(wages)->Append();
    EXPECT_EQ(RowsOf(wages)->RecordCount(), before + 1);
}

// ---- The lower bound of pay years ------------------------------------------

struct TMonthEndAsk {
    const char* Gender;
    const char* MaritalStatus;
    const char* Wages;
    bool OneChild;
    TDateTime Date;
};

struct TRefusedMonthEndCase {
    const char* Name;
    TMonthEndAsk Ask;
};

class TTestCase_PayrollProcessor : public TTestCase_Payroll {
protected:
    QString NewEmployee(const TMonthEndAsk& a)
    {
        auto binding = NewBinding("HR.Employee.OPF");
        auto employee = IntfCast<IBO_HR_EMP>(binding->Append());
        employee->SetCode(TUniqueID_Provider::New(30));
        employee->SetName(employee->GetCode());
        employee->SetGender(QString::fromLatin1(a.Gender));
        employee->SetMaritalStatus(QString::fromLatin1(a.MaritalStatus));
        employee->SetWages(TBcd::Parse(QString::fromLatin1(a.Wages)));
        if (a.OneChild) {
            IBOPtr children = employee->Find("Child");
            RowsOf(children)->DeleteAll();
            RowsOf(children)->Append();
            RowsOf(children)->Post();
        }
        binding->Save();
        return employee->GetCode();
    }
    // The month-end run of the month of the date is refused, and leaves no
    // run of the employee behind.
    void Refused(const TMonthEndAsk& a)
    {
        const QString code = NewEmployee(a);
        AddScenarioEmployee(code);
        EXPECT_TRUE(Raises<Exception>([&] { ProcessMonthEnd(a.Date, { code }); }));
        EXPECT_EQ(GetDb()->Open("SELECT COUNT(*) FROM PT_Info WHERE Employee = ?", { TVariant(code) })->Field(0)->AsInteger(), 0);
    }
    void Run(const TRefusedMonthEndCase& c) { Refused(c.Ask); }
};

const TRefusedMonthEndCase kRefusedMonthEnds[] = {
    { "Test_MonthEnd_1982", { "F", "S", "3000", false, TDateTime::EncodeDate(1982, 5, 31) } },
    // A complete record (wages, a child) does not get a 1999 run through.
    { "Test_MonthEnd_1999", { "F", "M", "4800", true, TDateTime::EncodeDate(1999, 12, 31) } },
};

const bool kPayrollProcessorCases [[maybe_unused]] = RegisterCases<TTestCase_PayrollProcessor>("TTestCase_PayrollProcessor", kRefusedMonthEnds);

// A process date inside the month (3 January) is accepted for the month-end
// run of January 2000, the first pay year accepted.
TEST_F(TTestCase_PayrollProcessor, Test_MonthEnd_2000)
{
    const QString code = NewEmployee({ "M", "S", "3200", false, TDateTime::EncodeDate(2000, 1, 3) });
    const int64_t key = ProcessMonthEnd(TDateTime::EncodeDate(2000, 1, 3), { code });
    EXPECT_GT(key, 0);
}

// ---- General transactions follow a renamed master --------------------------

// The frame of the transaction suites: a general transaction of E01, P01,
// J01 and T01 naming a master code, saved outside any run.
class TTransRoundTrip : public TTestCase_OPF {
protected:
    // A new transaction of the pay-item type naming the code; its automatic
    // key, the first round trip checked.
    static int64_t NewTrans(const QString& piType, const QString& code)
    {
        auto binding = NewBinding("Payroll.Trans.OPF");
        auto t = IntfCast<IBO_Payroll_Trans>(binding->Append());
        t->SetPIType(piType);
        t->SetPICode(code);
        t->SetEmployee("E01");
        t->SetProject("P01");
        t->SetJob("J01");
        t->SetTask("T01");
        binding->Save();
        const int64_t autoKey = t->GetAutoKey();
        EXPECT_GT(autoKey, 0);
        binding->Params() = TDBParams();
        binding->Params().Set("AutoKey", TVariant(autoKey));
        CheckTrans(binding->Load(), autoKey, piType, code);
        return autoKey;
    }
    static IBOPtr OpenTrans(int64_t autoKey)
    {
        auto binding = NewBinding("Payroll.Trans.OPF");
        binding->Params().Set("AutoKey", TVariant(autoKey));
        return binding->Load();
    }
    // A transaction saved outside any run reads back with run and item key 0.
    static void CheckTrans(const IBOPtr& bo, int64_t autoKey, const QString& piType, const QString& piCode)
    {
        ASSERT_TRUE(bo->IsFilled());
        auto t = IntfCast<IBO_Payroll_Trans>(bo);
        EXPECT_EQ(t->GetAutoKey(), autoKey);
        EXPECT_EQ(t->GetPRKey(), 0);
        EXPECT_EQ(t->GetTransKey(), 0);
        EXPECT_EQ(t->GetPIType().trimmed(), piType);
        EXPECT_EQ(t->GetPICode().trimmed(), piCode);
        EXPECT_EQ(t->GetEmployee().trimmed(), "E01");
        EXPECT_EQ(t->GetProject().trimmed(), "P01");
        EXPECT_EQ(t->GetJob().trimmed(), "J01");
        EXPECT_EQ(t->GetTask().trimmed(), "T01");
    }
    static void DeleteTrans(int64_t autoKey)
    {
        auto binding = NewBinding("Payroll.Trans.OPF");
        binding->Params().Set("AutoKey", TVariant(autoKey));
        if (autoKey == 0 || !binding->Load()->IsFilled())
            return;
        binding->Delete();
        binding->Save();
    }
    static void DeleteMaster(const QString& key, const QString& code)
    {
        auto binding = NewBinding(key);
        OpenByCode(binding, code);
        binding->Delete();
        binding->Save();
    }

    QString FCode;         // the master's code
    int64_t FAutoKey = 0;  // the transaction's
};

// A master of a pay-item kind, written and renamed through generic field
// access.
class TTestCase_Payroll_Trans : public TTransRoundTrip {
protected:
    virtual QString GetID() const = 0;
    virtual QString GetPIType() const = 0;

    void SetUp() override
    {
        TTransRoundTrip::SetUp();
        FCode = TUniqueID_Provider::New(20);
        auto binding = NewBinding(GetID());
        IBOPtr master = binding->Append();
        master->SetValues("Code", TValueString::New(FCode));
        master->SetValues("Description", TValueString::New(master->GetFieldValue("Code").AsString()));
        binding->Save();
        ASSERT_NO_FATAL_FAILURE(FAutoKey = NewTrans(GetPIType(), FCode));
    }
    void TearDown() override
    {
        TTransRoundTrip::TearDown();
        DeleteTrans(FAutoKey);
        DeleteMaster(GetID(), FCode);
    }

    // The rename of the master reaches the transaction.
    void RenameFollows()
    {
        const QString old = FCode;
        FCode = TUniqueID_Provider::New(20);
        auto binding = NewBinding(GetID());
        OpenByCode(binding, old)->SetValues("Code", TValueString::New(FCode));
        binding->Save();
        CheckTrans(OpenTrans(FAutoKey), FAutoKey, GetPIType(), FCode);
    }
};

class TTestCase_Payroll_Trans_WA : public TTestCase_Payroll_Trans {
protected:
    QString GetID() const override { return QStringLiteral("Payroll.Wages.OPF"); }
    QString GetPIType() const override { return QStringLiteral("WA"); }
};
class TTestCase_Payroll_Trans_AL : public TTestCase_Payroll_Trans {
protected:
    QString GetID() const override { return QStringLiteral("Payroll.Allowance.OPF"); }
    QString GetPIType() const override { return QStringLiteral("AL"); }
};
class TTestCase_Payroll_Trans_OT : public TTestCase_Payroll_Trans {
protected:
    QString GetID() const override { return QStringLiteral("Payroll.Overtime.OPF"); }
    QString GetPIType() const override { return QStringLiteral("OT"); }
};
class TTestCase_Payroll_Trans_CO : public TTestCase_Payroll_Trans {
protected:
    QString GetID() const override { return QStringLiteral("Payroll.Commission.OPF"); }
    QString GetPIType() const override { return QStringLiteral("CO"); }
};
class TTestCase_Payroll_Trans_CL : public TTestCase_Payroll_Trans {
protected:
    QString GetID() const override { return QStringLiteral("Payroll.Claim.OPF"); }
    QString GetPIType() const override { return QStringLiteral("CL"); }
};
class TTestCase_Payroll_Trans_DE : public TTestCase_Payroll_Trans {
protected:
    QString GetID() const override { return QStringLiteral("Payroll.Deduction.OPF"); }
    QString GetPIType() const override { return QStringLiteral("DE"); }
};

TEST_F(TTestCase_Payroll_Trans_WA, Test_BU_00086) { RenameFollows(); }
TEST_F(TTestCase_Payroll_Trans_AL, Test_BU_00086) { RenameFollows(); }
TEST_F(TTestCase_Payroll_Trans_OT, Test_BU_00086) { RenameFollows(); }
TEST_F(TTestCase_Payroll_Trans_CO, Test_BU_00086) { RenameFollows(); }
TEST_F(TTestCase_Payroll_Trans_CL, Test_BU_00086) { RenameFollows(); }
TEST_F(TTestCase_Payroll_Trans_DE, Test_BU_00086) { RenameFollows(); }

// An unpaid leave type: the rename reaches its transactions only while the
// type, after the save, is still an unpaid leave type.
class TTestCase_Payroll_Trans_UL : public TTransRoundTrip {
protected:
    void SetUp() override
    {
        TTransRoundTrip::SetUp();
        FCode = TUniqueID_Provider::New(20);
        auto binding = NewBinding("LV.LeaveType.OPF");
        auto type = IntfCast<IBO_LV_Type>(binding->Append());
        type->SetCode(FCode);
        type->SetDescription(type->GetCode());
        type->SetIsUnpaid(true);
        binding->Save();
        ASSERT_NO_FATAL_FAILURE(FAutoKey = NewTrans("UL", FCode));
    }
    void TearDown() override
    {
        TTransRoundTrip::TearDown();
        DeleteTrans(FAutoKey);
        DeleteMaster("LV.LeaveType.OPF", FCode);
    }
    // The type renamed (and its unpaid flag set) in one save; the code the
    // transaction names afterwards.
    QString Rename(bool unpaid)
    {
        const QString old = FCode;
        FCode = TUniqueID_Provider::New(20);
        auto binding = NewBinding("LV.LeaveType.OPF");
        auto type = IntfCast<IBO_LV_Type>(OpenByCode(binding, old));
        if (unpaid) {
            type->SetValues("Code", TValueString::New(FCode));
        } else {
            type->SetCode(FCode);
            type->SetIsUnpaid(false);
        }
        binding->Save();
        return old;
    }
};

TEST_F(TTestCase_Payroll_Trans_UL, Test_BU_00086)
{
    Rename(true);
    CheckTrans(OpenTrans(FAutoKey), FAutoKey, "UL", FCode);
}

TEST_F(TTestCase_Payroll_Trans_UL, Test_Unpaid_False)
{
    const QString old = Rename(false);
    CheckTrans(OpenTrans(FAutoKey), FAutoKey, "UL", old);
}

} // namespace
