#pragma once
// The what-if calculators of the calculators menu, without widgets: the 2008
// payroll calculator over the 2008 statute objects, and the day-by-day
// schedule of the indemnity calculator. Neither reads or writes a company.

#include <QtCore/QDate>
#include <QtCore/QString>
#include <vector>

#include "Currency.h"

// One month's pay items and personal data as typed into the 2008 calculator.
struct TPayrollCalculator2008Input {
    Currency Wages, Allowance, Deduction, Bonus, Advance, Claims, Commission, Director, Loan, Overtime, PaidLeave, UnpaidLeave;
    Currency EmployeeEPFRate = Currency::FromUnits(11);
    Currency EmployerEPFRate = Currency::FromUnits(12);
    int Children = 0;
    // "S", "M", "D" or "W".
    QString MaritalStatus = QStringLiteral("S");
    // "M" or "F".
    QString Gender = QStringLiteral("M");
    // 1 or 2.
    int SOCSOCategory = 1;
    bool WifeWorking = false;
};

struct TPayrollCalculator2008Result {
    Currency EmployeeEPF, EmployerEPF, EmployeeSOCSO, EmployerSOCSO, PCB, NetPay;
};

class TPayrollCalculator2008 {
public:
    // The statute objects are those of 2008, while the pay period they are
    // handed is 2004 (December for the bonus and director's fee PCB): both
    // shape the figures, as the calculator has always given them.
    static constexpr int StatuteYear = 2008;
    static constexpr int PayYear = 2004;
    static TPayrollCalculator2008Result Calculate(const TPayrollCalculator2008Input& input);
};

// What an employee leaving without serving the notice owes in lieu of it
// (method 0), or what the days worked in the month of leaving earn
// (method 1), a row a day.
struct TIndemnityRow {
    int No = 0;
    QDate Date;
    QString DayOfWeek;
    // A rest day at the very start repeats no amount before it.
    bool HasAmount = false;
    Currency Amount;
};

enum class TNoticeUnit { Months, Weeks, Days };

struct TIndemnityInput {
    int NoticePeriod = 4;
    TNoticeUnit Unit = TNoticeUnit::Weeks;
    QDate Date;
    // Qt's day number, Monday 1 .. Sunday 7.
    int RestDay = Qt::Sunday;
    int WorkingDays = 26;
    Currency Wages;
    int Method = 0;
};

class TIndemnitySchedule {
public:
    // The notice in working days: whole working days a week (working days a
    // month × 12 div 52) times four a month, or the days as typed.
    static int NoticeDays(int noticePeriod, TNoticeUnit unit, int workingDays);
    // Each amount is the wages per day (or per calendar day of the month)
    // times the days it covers, rounded once to the sen.
    static std::vector<TIndemnityRow> Build(const TIndemnityInput& input);
    // The notice period a unit starts with.
    static int DefaultPeriod(TNoticeUnit unit);
};
