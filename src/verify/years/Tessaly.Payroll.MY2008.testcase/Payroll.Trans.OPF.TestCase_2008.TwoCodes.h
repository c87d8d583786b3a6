#pragma once
// The 2008 pay sheets with two codes of every item kind: two masters of each
// kind, an overtime code priced by a stored pay-rate script, and a leave
// group in which one of two unpaid leave types is valued by a stored amount
// script. After a month-end run of January 2008 without pending items, two
// rows go into almost every detail of the sheet, some with switches of their
// own that override their master's for that row only.

#include <vector>

#include "Payroll.Trans.OPF.TestCase_2008.h"
#include "Script.Fixture.h"

// One member of the family: its masters and scripts.
struct TTwoCodesMasters {
    const char* PayRateScript; // a shared script fixture
    const char* AmountScript;
    TDateTime Child1, Child2;
    const char *A1Rate, *A2Rate;
    bool AllowanceOTOff;      // both allowance codes leave the overtime base
    const char* O2UnitType;
    bool O2EPF;
    const char *C1Rate, *C2Rate;
    const char *D1Rate, *D2Rate;
    bool ScriptOnFirstLeaveType; // else on the second
};

// One row typed on the sheet. The code is a master's name in the family
// ("W1", "LT2"), resolved to the code made for it.
struct TTwoCodesRow {
    const char* Detail;
    const char* Code;   // nullptr: none
    const char* Amount; // nullptr: the row takes it from its master or script
    const char* Units;  // work units of overtime, days of unpaid leave
    const char* On;     // switches set on, "EPF SOCSO PCB OT"
    const char* Off;    // switches set off
};

class TTestCase_PaySheet_TwoCodes_2008 : public TTestCase_PaySheet_2008 {
protected:
    // Masters, scripts and leave group made, the employee given its
    // children and group, the month-end run of January 2008; its key.
    int64_t Prepare(const TTwoCodesMasters& m)
    {
        ChangeContribution([](IBO_PR_Contribution& c) { c.SetWagesAsOTContrib(false); });
        ChangeOwnEmployee([&](IBO_HR_EMP& e) {
            AddChild(e, m.Child1);
            AddChild(e, m.Child2);
        });
        Keep("W", NewMasters("Payroll.Wages.OPF", { {}, {} }));
        const TMasterFill allowanceOT = m.AllowanceOTOff ? Flags({ { "OT", false } }) : TMasterFill();
        Keep("A", NewMasters("Payroll.Allowance.OPF", { Both(Rate(m.A1Rate), allowanceOT), Both(Rate(m.A2Rate), allowanceOT) }));
        const QString payRate = NewScript(ReadScriptFixture(QString::fromLatin1(m.PayRateScript)));
        Keep("O", NewMasters("Payroll.Overtime.OPF",
                      { Flags({ { "EPF", true }, { "PCB", true } }, Overtime("D", "1.5", payRate)),
                          m.O2EPF ? Flags({ { "EPF", true }, { "PCB", true } }, Overtime(m.O2UnitType, "3", QString()))
                                  : Flags({ { "PCB", true } }, Overtime(m.O2UnitType, "3", QString())) }));
        Keep("C", NewMasters("Payroll.Commission.OPF", { Flags({ { "PCB", true } }, Rate(m.C1Rate)), Flags({ { "PCB", true } }, Rate(m.C2Rate)) }));
        Keep("K", NewMasters("Payroll.Claim.OPF", { {}, {} }));
        Keep("D", NewMasters("Payroll.Deduction.OPF", { Rate(m.D1Rate), Rate(m.D2Rate) }));
        const QString amount = NewScript(ReadScriptFixture(QString::fromLatin1(m.AmountScript)));
        FCodes[QStringLiteral("LT1")] = NewUnpaidLeaveType();
        FCodes[QStringLiteral("LT2")] = NewUnpaidLeaveType();
        const QString group = NewTwoTypeLeaveGroup(FCodes[QStringLiteral("LT1")], m.ScriptOnFirstLeaveType ? amount : QString(),
            FCodes[QStringLiteral("LT2")], m.ScriptOnFirstLeaveType ? QString() : amount);
        ChangeOwnEmployee([&](IBO_HR_EMP& e) { e.SetLeaveGroup(group); });
        return ProcessMonthEnd(Day(2008, 1, 31), { FCode });
    }

    // The rows typed on the sheet, in order; the sheet is put in edit first.
    void Enter(const TOpenSheet& s, const std::vector<TTwoCodesRow>& rows) const
    {
        s.Edit();
        for (const TTwoCodesRow& r : rows) {
            const IBOPtr detail = s.Detail(r.Detail);
            RowsOf(detail)->Append();
            auto item = IntfCast<IBO_PayrollItem>(detail);
            if (r.Code)
                item->SetPayrollCode(Code(r.Code));
            if (r.Units) {
                const TBcd units = Dec(r.Units);
                if (auto overtime = Supports<IBO_Overtime>(detail))
                    overtime->SetWorkUnit(units);
                else
                    IntfCast<IBO_UnpaidLeave>(detail)->SetLeaveDay(units);
            }
            if (r.Amount)
                item->SetAmount(Cur(r.Amount));
            for (const auto& [names, on] : { std::pair { r.On, true }, std::pair { r.Off, false } })
                if (names)
                    for (const QString& flag : QString::fromLatin1(names).split(u' ', Qt::SkipEmptyParts))
                        SetContribFlag(*IntfCast<IBO_PayrollItem_Contrib_MY>(detail), flag.toLatin1().constData(), on);
            RowsOf(detail)->Post();
        }
    }

    QString Code(const char* name) const { return FCodes.value(QString::fromLatin1(name)); }

private:
    void Keep(const char* prefix, const QStringList& codes)
    {
        for (int i = 0; i < codes.size(); ++i)
            FCodes[QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i + 1)] = codes[i];
    }
    static TMasterFill Both(const TMasterFill& a, const TMasterFill& b)
    {
        return [a, b](const IBOPtr& master) {
            if (a)
                a(master);
            if (b)
                b(master);
        };
    }
    static TMasterFill Overtime(const char* unitType, const char* rate, const QString& payRateScript)
    {
        return [=](const IBOPtr& master) {
            auto o = IntfCast<IBO_PR_Overtime>(master);
            o->SetUnitType(QString::fromLatin1(unitType));
            o->SetRate(Dec(rate));
            if (!payRateScript.isEmpty())
                o->SetPayRate(payRateScript);
        };
    }
    // A leave group of a new code with two unpaid types, each priced by its
    // script when it has one.
    static QString NewTwoTypeLeaveGroup(const QString& type1, const QString& script1, const QString& type2, const QString& script2)
    {
        auto binding = NewBinding(QStringLiteral("LV.LeaveGroup.OPF"));
        auto group = IntfCast<IBO_LV_Group>(binding->Append());
        const QString code = TUniqueID_Provider::New(20);
        group->SetCode(code);
        group->SetDescription(code);
        const IBOPtr rows = group->Find(QStringLiteral("LeaveGroupDetail"));
        for (const auto& [type, script] : { std::pair { type1, script1 }, std::pair { type2, script2 } }) {
            RowsOf(rows)->Append();
            IntfCast<IBO_LV_Group_Detail>(rows)->SetLeaveType(type);
            if (!script.isEmpty())
                IntfCast<IBO_LV_Group_Detail>(rows)->SetCalcAmount(script);
            RowsOf(rows)->Post();
        }
        binding->Save();
        return code;
    }

    QMap<QString, QString> FCodes;
};
