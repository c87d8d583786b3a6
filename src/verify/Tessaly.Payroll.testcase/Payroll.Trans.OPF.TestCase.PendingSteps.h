#pragma once
// The steps the scenarios that mix pending rows with the run's own items
// share: masters of new codes, changes to the scenario's employee and
// contribution setting, pending rows keyed before the run (several on one
// binding, saved together), and the posted items of a run read back row by
// row.

#include <functional>
#include <vector>

#include "Bcd.h"
#include "HR.BO.Employee.Intf.h"
#include "Payroll.BO.Intf.h"
#include "Payroll.TestCase.Frame.h"
#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.TestCase.h"
#include "Values.h"

// One posted item as read back: whose, which code, how much.
struct TPostedItem {
    QString Employee;
    QString PayrollCode;
    Currency Amount;
};

class TTestCase_PendingSteps : public TTestCase_PaySheet {
protected:
    using TFill = std::function<void(const IBOPtr&)>;

    static TBcd Dec(const char* text) { return TBcd::Parse(QString::fromLatin1(text)); }
    static Currency Cur(const char* text) { return Currency::Parse(QString::fromLatin1(text)); }

    // A master of a new 20-character code, its description the code, with
    // the rate when one is given and whatever `fill` sets; saved by itself.
    static QString NewMaster(const QString& key, const char* rate = nullptr, const TFill& fill = {})
    {
        auto binding = NewBinding(key);
        IBOPtr master = binding->Append();
        const QString code = TUniqueID_Provider::New(20);
        master->SetValues("Code", TValueString::New(code));
        master->SetValues("Description", TValueString::New(code));
        if (rate)
            master->SetValues("Rate", TValueBCD::New(Dec(rate)));
        if (fill)
            fill(master);
        binding->Save();
        return code;
    }

    // The scenario's employee, changed by `change` and saved.
    void ChangeEmployee(const std::function<void(const IBOPtr&)>& change)
    {
        auto binding = NewBinding("HR.Employee.OPF");
        change(OpenByCode(binding, FCode));
        binding->Save();
    }
    // One row of the employee's detail "Allowance" or "Deduction".
    static void AddFixedRow(const IBOPtr& employee, const char* detail, const QString& code, const char* rate)
    {
        IBOPtr rows = employee->Find(QString::fromLatin1(detail));
        RowsOf(rows)->Append();
        auto row = IntfCast<IBO_HR_EMP_PI>(rows);
        row->SetPICode(code);
        if (rate)
            row->SetRate(Dec(rate));
        RowsOf(rows)->Post();
    }
    void ChangeContribution(const std::function<void(IBO_PR_Contribution&)>& change)
    {
        auto binding = NewBinding("Payroll.Contribution.OPF");
        change(*IntfCast<IBO_PR_Contribution>(OpenByCode(binding, FContribution)));
        binding->Save();
    }

    // A user script of the text; its GUID.
    static QString NewScript(const QString& text)
    {
        auto binding = NewBinding("System.DIY.Script.OPF");
        IBOPtr script = binding->Append();
        script->SetValues("Data", TValueBlob::New(text.toUtf8()));
        binding->Save();
        return script->GetFieldValue("GUID").AsString().trimmed();
    }

    // Pending rows of the kind ("Wages", "Allowance", ...) for the
    // scenario's employee, keyed, dated and posted on `date`, one a fill,
    // saved together.
    void AddPending(const QString& kind, TDateTime date, const std::vector<TFill>& fills)
    {
        auto binding = NewMultiBinding(QStringLiteral("Payroll.Trans.%1.Pending.OPF").arg(kind));
        binding->Params().Set("DateFrom", TVariant(date));
        binding->Params().Set("DateTo", TVariant(date));
        for (const TFill& fill : fills) {
            auto row = IntfCast<IBO_PayrollItem>(binding->Append());
            row->SetEntryDate(date);
            row->SetTransDate(date);
            row->SetPostDate(date);
            row->SetEmployee(FCode);
            fill(row);
        }
        binding->Save();
    }
    // A fill of a quantity row: its code (none keeps a new row's default),
    // work unit and rate, in that order, so the amount is theirs.
    static TFill Units(const QString& code, const char* workUnit, const char* rate)
    {
        return [=](const IBOPtr& row) {
            if (!code.isNull())
                IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(code);
            row->SetValues("WorkUnit", TValueBCD::New(Dec(workUnit)));
            row->SetValues("Rate", TValueBCD::New(Dec(rate)));
        };
    }

    // The items of the kind the run `prKey` posted, in the binding's order.
    static std::vector<TPostedItem> Posted(const QString& kind, int64_t prKey)
    {
        auto binding = NewMultiBinding(QStringLiteral("Payroll.Trans.%1.OPF").arg(kind));
        binding->Params().Set("PRKey", TVariant(prKey));
        IBOPtr bo = binding->Load();
        auto rows = RowsOf(bo);
        auto item = IntfCast<IBO_PayrollItem>(bo);
        std::vector<TPostedItem> out;
        for (rows->First(); !rows->Eof(); rows->Next())
            out.push_back({ item->GetEmployee(), item->GetPayrollCode(), item->GetAmount() });
        EXPECT_EQ(int(out.size()), rows->RecordCount()) << "the walk and the row count differ";
        return out;
    }
};
