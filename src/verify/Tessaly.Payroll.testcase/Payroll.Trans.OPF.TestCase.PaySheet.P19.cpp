// An unpaid leave priced by a script over the pay sheet itself: its wages
// and the allowances it picks. A row added after the sheet was edited is
// priced from the edited sheet.

#include <QtCore/QSet>

#include "Payroll.Trans.OPF.TestCase.Sheets.h"

namespace {

// Prices one day of unpaid leave with a script that reads the pay sheet's own wages and allowance
// rows. The test builds the chain the price depends on (script, leave type, leave group, allowance
// masters, employee), runs a month end over a pending leave row and checks the price. It then
// edits the wages, adds an allowance, and replaces the leave row to see the new price. The order
// matters on both sides: the masters exist before the employee's rows name them, and the sheet is
// changed before the new leave row is added.
TTestCompany& kP19Company [[maybe_unused]] = AddTestCompany();

// Wages and every allowance but AL02 and the default ones, over 26 days.
const char* const kP19Script = "uses DB; var C: Currency; begin   C := Wages;   AllowanceDS.First;   while not AllowanceDS.Eof do begin     "
                               "if (AllowanceDS.FindField('PICode').AsString <> 'AL02') and not AllowanceDS.FindField('IsDefault').AsBoolean then       "
                               "C := C + AllowanceDS.FindField('Amount').AsCurrency;     AllowanceDS.Next;   end;   Amount := C / 26; end. ";

class TTestCase_PaySheet_P19 : public TSheetScenario<TTestCase_Payroll> {
protected:
    // The allowance masters of the fixed codes; codes already there are
    // kept as they are.
    void EnsureAllowances()
    {
        auto binding = NewMultiBinding(QStringLiteral("Payroll.Allowance.OPF"));
        IBOPtr bo = binding->Load();
        QSet<QString> have;
        const auto rows = RowsOf(bo);
        // Collects the codes already stored, trimmed so that padding in a stored value does not
        // hide a match and lead to a second master of the same code.
        for (rows->First(); !rows->Eof(); rows->Next())
            have.insert(bo->GetFieldValue(QStringLiteral("Code")).AsString().trimmed());
        bool any = false;
        for (const auto& [code, rate] : { std::pair { "AL01", "100" }, { "AL02", "200" }, { "AL03", "300" } }) {
            if (have.contains(QLatin1String(code)))
                continue;
            IBOPtr master = binding->Append();
            master->SetValues(QStringLiteral("Code"), TValueString::New(QLatin1String(code)));
            master->SetValues(QStringLiteral("Description"), TValueString::New(QLatin1String(code)));
            master->SetValues(QStringLiteral("Rate"), TValueBCD::New(Dec(rate)));
            // Posts the master just appended before the loop appends the next one; the single Save
            // below then writes them together.
            rows->Post();
            any = true;
        }
        // With all three codes present nothing was appended, and the save is skipped.
        if (any)
            binding->Save();
    }
};

TEST_F(TTestCase_PaySheet_P19, Test_UL_Amount)
{
    const QString script = NewScript(QString::fromLatin1(kP19Script));
    const QString type = NewUnpaidLeaveType();
    const QString group = NewLeaveGroup(type, script);
    EnsureAllowances();
    const QString employee = NewEmployee([&](IBO_HR_EMP& e) {
        e.SetWages(Dec("3000"));
        e.SetLeaveGroup(group);
        // The rows name a code and no rate, so the amounts come from the masters. The allowance
        // total of 600 below therefore needs the rates 100, 200 and 300.
        for (const char* code : { "AL01", "AL02", "AL03" })
            AddEmployeeRow(e, "Allowance", [&](IBO_HR_EMP_PI& row) { row.SetPICode(QLatin1String(code)); });
    });
    const TDateTime day = Day(2008, 11, 30);
    AddPending("UnpaidLeave", day, day, day, employee, [&](const IBOPtr& row) {
        IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(type);
        IntfCast<IBO_PayrollItem>(row)->SetDescription(QStringLiteral("Unpaid Leave"));
        IntfCast<IBO_UnpaidLeave>(row)->SetLeaveDay(Dec("1"));
    });
    const int64_t key = ProcessMonthEnd(day, { employee });

    const TOpenSheet s = OpenSheet("Payroll.PaySheet.2008.OPF", key, employee);
    EXPECT_PRED_FORMAT2(AmountNear, Cur("3000"), s.Sheet->GetWages());
    EXPECT_PRED_FORMAT2(AmountNear, Cur("600"), s.Sheet->GetAllowance());
    EXPECT_PRED_FORMAT2(AmountNear, Cur("130.77"), s.Sheet->GetUnpaidLeave()); // (3000 + 100 + 300) / 26

    s.Edit();
    s.Sheet->SetWages(Cur("3698.71"));
    {
        IBOPtr allowances = s.Detail("D_Allowance");
        RowsOf(allowances)->Append();
        // A second row of AL01 beside the one the run made. The script adds up rows, not codes, so
        // both count: 100 and 1000.
        IntfCast<IBO_PayrollItem>(allowances)->SetPayrollCode(QStringLiteral("AL01"));
        IntfCast<IBO_PayrollItem>(allowances)->SetAmount(Cur("1000"));
        RowsOf(allowances)->Post();
    }
    {
        IBOPtr leave = s.Detail("D_UnpaidLeave");
        const auto rows = RowsOf(leave);
        rows->First();
        // The loop has no Next because a delete leaves the cursor on the following row; stepping
        // on as well would skip rows. The old row has to go, or the total would hold two days of
        // leave instead of the new one alone.
        while (!rows->Eof())
            rows->Delete();
        rows->Append();
        IntfCast<IBO_PayrollItem>(leave)->SetPayrollCode(type);
        IntfCast<IBO_UnpaidLeave>(leave)->SetLeaveDay(Dec("1"));
        rows->Post();
    }
    EXPECT_PRED_FORMAT2(AmountNear, Cur("3698.71"), s.Sheet->GetWages());
    EXPECT_PRED_FORMAT2(AmountNear, Cur("196.10"), s.Sheet->GetUnpaidLeave()); // (3698.71 + 100 + 300 + 1000) / 26
}

} // namespace
