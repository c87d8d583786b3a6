#pragma once
// What the PCB calculator of a statute year shows and passes on: its relief
// rows with their captions and yearly-limit labels, and the switches by
// which the years' screens differ (EIS, the levy row, the methods offered,
// the month's EPF defaults, the older layout). The
// amounts themselves always come from the year's rule plug-in; nothing
// here computes.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <vector>

// One relief row. A group of rows that share one limit shows that limit on
// its first row (GroupLimit) and each member's own limit beside it (Limit).
struct TPayrollCalculatorRelief {
    QString Code; // "TD.1000"
    QString Caption;
    QString Caption2; // a second line, or empty
    QString Limit; // the row's own yearly limit, or empty
    QString GroupLimit; // on the first row of a group: the group's limit
    QString Note; // a line under the limit ("(inclusive of KWSP)")
    bool InGroup = false;
};

struct TPayrollCalculatorBenefit {
    QString Code; // "TB.1000"
    QString Caption;
};

enum class TPayrollCalculatorLevy {
    None,
    Levy, // "Levy", code "LEVY", also in the year-to-date deductions
    DepartureLevy, // "Departure Levy For Performing Umrah", "DEPARTURE.LEVY"
};

struct TPayrollCalculatorYear {
    int Year = 0;
    // Screen order.
    std::vector<TPayrollCalculatorRelief> Reliefs;
    // The order the reliefs are handed to the payroll: by code, except where
    // a year keeps its screen order.
    bool ReliefsByCode = true;
    bool Benefits = true;
    bool EIS = true;
    // No toggles: the deductions are netted into the remuneration items and
    // their flags are fixed.
    bool Toggles = true;
    TPayrollCalculatorLevy Levy = TPayrollCalculatorLevy::None;
    // The method combo's values in order (1, 3, 4, 5, 6); the second, 3
    // "Computerised Calculation", is the default.
    std::vector<int> Methods;
    // The month's EPF defaults come from the year's rate provider; without,
    // the boxes keep 11 and 12.
    bool EPFByMonth = true;
    // Clearing Tax Resident disables the method and picks "Computerised
    // Calculation".
    bool MethodFollowsResident = true;
    // The shorter form of the older years (and its captions with a colon).
    bool OldLayout = false;
    QString MethodLabel;

    // The screen of a statute year from 2009 to 2024; another year is an
    // assertion failure.
    static const TPayrollCalculatorYear& Of(int year);
    // The relief codes in the order the payroll takes them.
    QStringList ComputeCodes() const;
    static const std::vector<TPayrollCalculatorBenefit>& BenefitRows();
    static QString MethodCaption(int method);
};
