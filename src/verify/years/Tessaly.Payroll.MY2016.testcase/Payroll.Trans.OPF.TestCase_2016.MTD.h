#pragma once
// The fixture of the 2016 questions of the monthly tax deduction: the
// questions' own company, the steps that write a question's data, the runs
// of the year for every employee and the check of a question's pay sheets.
// Each question's data and expected figures register with the suite from
// the source that holds them.

#include <map>
#include <memory>
#include <optional>

#include <QtCore/QFileInfo>

#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.OPF.TestCase_2016.h"

namespace {

TDateTime Day2016(int month, int day)
{
    return TDateTime::EncodeDate(2016, month, day);
}
TDateTime LastDay2016(int month)
{
    return Day2016(month, QDate(2016, month, 1).daysInMonth());
}

using TRows2016 = std::vector<TPendingRow2016>;

// The row on the 20th of each month of the range.
TRows2016 On20th(int from, int to, const std::function<TPendingRow2016(TDateTime)>& row)
{
    TRows2016 out;
    for (int m = from; m <= to; ++m)
        out.push_back(row(Day2016(m, 20)));
    return out;
}
TRows2016 Joined(std::initializer_list<TRows2016> parts)
{
    TRows2016 out;
    for (const TRows2016& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

void NoEPF(const IBOPtr& row)
{
    IntfCast<IBO_PayrollItem_Contrib_MY>(row)->SetEPF(false);
}
TPendingRow2016 WithoutEPF(TDateTime postDate, Currency amount)
{
    return { postDate, amount, NoEPF };
}
// A pending allowance: never under EPF, with its tax item when it has one.
TPendingRow2016 AllowanceRow(TDateTime postDate, Currency amount, const char* taxCode = "")
{
    return { postDate, amount, [taxCode](const IBOPtr& row) {
                NoEPF(row);
                if (*taxCode)
                    IntfCast<IBO_Allowance>(row)->SetTaxCode(QString::fromLatin1(taxCode));
            } };
}
TPendingRow2016 ZakatDeduction(TDateTime postDate, Currency amount)
{
    return { postDate, amount, [](const IBOPtr& row) { IntfCast<IBO_Deduction>(row)->SetDeductionType(dt_Zakat); } };
}

struct TChild2016 {
    TDateTime DOB;
    const char* TaxCode;
};
struct TFixedAllowance2016 {
    const char* Rate;
    const char* TaxCode = "";
};

// One expected pay sheet of a question: the run, and its PCB figures.
struct TQuestionSheet {
    int Month;
    bool MonthEnd;
    Currency PCB, Additional, Total;
};

class TMTDComputerised_2016 : public TScenario2016<TTestCase_OPF> {
public:
    static void TearDownTestSuite()
    {
        // A run that stopped before the last test still removes the company.
        if (Company()) {
            Company()->TearDown();
            Company().reset();
        }
    }

    // The steps of the questions are the fixture's own; the data of each
    // question is written through them from the question's source.
    static std::unique_ptr<TTestCompany>& Company()
    {
        static std::unique_ptr<TTestCompany> company;
        return company;
    }
    static void RequireCompany()
    {
        if (!Company())
            throw EUserError(QStringLiteral("The questions' company was not made: its first test did not run"));
    }

    // The employee of a question with its children and fixed allowance.
    static void Employee(const QString& code, const std::function<void(IBO_HR_EMP&)>& fill, const std::vector<TChild2016>& children = {},
        const std::optional<TFixedAllowance2016>& allowance = std::nullopt)
    {
        auto binding = NewBinding(QStringLiteral("HR.Employee.OPF"));
        auto employee = IntfCast<IBO_HR_EMP>(binding->Append());
        employee->SetCode(code);
        employee->SetName(code);
        if (fill)
            fill(*employee);
        const IBOPtr rows = employee->Find(QStringLiteral("Child"));
        for (const TChild2016& c : children) {
            RowsOf(rows)->Append();
            auto child = IntfCast<IBO_HR_EMP_Child>(rows);
            child->SetDOB(c.DOB);
            child->SetTaxCode(QString::fromLatin1(c.TaxCode));
            RowsOf(rows)->Post();
        }
        if (allowance) {
            const IBOPtr lines = employee->Find(QStringLiteral("Allowance"));
            RowsOf(lines)->Append();
            auto line = IntfCast<IBO_HR_EMP_AL>(lines);
            line->SetRate(Dec(allowance->Rate));
            if (*allowance->TaxCode)
                line->SetTaxCode(QString::fromLatin1(allowance->TaxCode));
            RowsOf(lines)->Post();
        }
        binding->Save();
    }
    static void Contribution(const QString& code, TSTD2009 method)
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Contribution.OPF"));
        auto contribution = IntfCast<IBO_PR_Contribution>(binding->Append());
        contribution->SetCode(code);
        contribution->SetDescription(code);
        contribution->SetSTD2009(method);
        binding->Save();
    }
    // Pending rows of a question, on one binding for the year.
    static void Pending(const char* kind, const QString& employee, const TRows2016& rows)
    {
        AddPending2016(kind, employee, Day2016(1, 1), TDateTime::EncodeDateTime(2016, 12, 31, 23, 59, 59, 999), rows);
    }

    // The company's own masters as the questions take them: bonuses,
    // director fees and commissions are additional remuneration.
    static void Masters()
    {
        ChangeContribution2016(QStringLiteral("----"), [](IBO_PR_Contribution& c) {
            c.SetBO_PA(true);
            c.SetDT_PA(true);
        });
        auto binding = NewBinding(QStringLiteral("Payroll.Commission.OPF"));
        IntfCast<IBO_PR_Commission>(OpenByCode(binding, QStringLiteral("----")))->SetPA(true);
        binding->Save();
    }

    // A run of 2016 for every employee. A month end pays everything due
    // with the UTD contribution of the whole month; an ad hoc run pays the
    // bonuses of its days (when asked) with EPF, SOCSO and PCB.
    static void ProcessFinal(int month, TDateTime dateFrom, TDateTime dateTo) { Process(month, dateFrom, dateTo, true, false); }
    static void ProcessAdHoc(int month, TDateTime dateFrom, TDateTime dateTo, bool calcBonus) { Process(month, dateFrom, dateTo, false, calcBonus); }
    static void Process(int month, TDateTime dateFrom, TDateTime dateTo, bool monthEnd, bool calcBonus)
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Processor.OPF"));
        auto p = IntfCast<IBO_PayrollProcessor>(binding->Append());
        p->SetPayrollYear(2016);
        p->SetPayrollMonth(month);
        p->SetFreqCalcDateFrom(dateFrom);
        p->SetFreqCalcDateTo(dateTo);
        p->SetFreqProcessDate(dateTo);
        p->SetFreqDayFrom(dateFrom.Day());
        p->SetFreqDayTo(dateTo.Day());
        p->SetFreqUTDContrib(monthEnd ? 100.00_cur : 0.00_cur);
        p->SetFreqIsMonthEnd(monthEnd);
        p->SetAutoCalc(true);
        if (!monthEnd) {
            p->SetFreqCalcAdvanceDeduct(false);
            p->SetFreqCalcAdvancePaid(false);
            p->SetFreqCalcTaxCP38(false);
            p->SetFreqCalcDeduction(false);
            p->SetFreqCalcAllowance(false);
            p->SetFreqCalcFixedDeduction(false);
            p->SetFreqCalcFixedAllowance(false);
            p->SetFreqCalcDirector(false);
            p->SetFreqCalcLoan(false);
            p->SetFreqCalcUnpaidLeave(false);
            p->SetFreqCalcBonus(calcBonus);
            p->SetFreqCalcCommission(false);
            p->SetFreqCalcPaidLeave(false);
            p->SetFreqCalcClaim(false);
            p->SetFreqCalcOT(false);
            p->SetFreqCalcWages(false);
            p->SetFreqCalcFixedWages(false);
            p->SetFreqCalcSOCSO(true);
            p->SetFreqCalcPCB(true);
            p->SetFreqCalcEPF(true);
            p->SetFreqCalcCompensation(false);
        }
        binding->Save();
    }

    // The key of the one run of the period and kind.
    static int64_t GetPayrollKey(int month, bool monthEnd)
    {
        const IDSPtr runs = GetDb()->Open(QStringLiteral("SELECT PRKey FROM PT_PROCESS WHERE PayYear = ? AND PayMonth = ? AND IsMonthEnd = ?"),
            { TVariant(2016), TVariant(month), TVariant(monthEnd ? 1 : 0) });
        if (runs->Eof())
            throw EUserError(QStringLiteral("No run of 2016-%1 of that kind").arg(month));
        return runs->Field(0)->AsInt64();
    }

    // The data of each question ("Question1" to "Question7").
    static void Question1();
    static void Question2();
    static void Question3();
    static void Question4();
    static void Question5();
    static void Question6();
    static void Question7();

    // A step whose error fails the test and leaves the next step to run.
    static void Step(const std::function<void()>& step)
    {
        try {
            step();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }

    // The question's pay sheets, in order; the first figure that differs
    // ends the question.
    static void CheckQuestion(const char* code, const std::vector<TQuestionSheet>& sheets)
    {
        for (const TQuestionSheet& s : sheets) {
            SCOPED_TRACE(std::string(code) + ", 2016-" + std::to_string(s.Month) + (s.MonthEnd ? " month end" : " ad hoc"));
            const IBO_PS_2009BasePtr sheet = Sheet2016(GetPayrollKey(s.Month, s.MonthEnd), QString::fromLatin1(code));
            ASSERT_EQ(s.PCB, sheet->GetPCB()) << "PCB";
            ASSERT_EQ(s.Additional, sheet->GetPCB_Additional()) << "additional PCB";
            ASSERT_EQ(s.Total, sheet->GetTotalPCB()) << "total PCB";
        }
    }
};

// A question: its employee's code, the writing of its data (masters, the
// employee, opening balance, pending items) and its pay sheets in order.
struct TQuestion2016 {
    const char* Code;
    void (*Data)();
    std::vector<TQuestionSheet> Sheets;
};
// The questions of the build, in their order ("Question1" to "Question7").
inline std::map<QString, TQuestion2016>& Questions2016()
{
    static std::map<QString, TQuestion2016> questions;
    return questions;
}
inline bool AddQuestion2016(TQuestion2016 question)
{
    const QString code = QString::fromLatin1(question.Code);
    Questions2016().emplace(code, std::move(question));
    return true;
}

} // namespace
