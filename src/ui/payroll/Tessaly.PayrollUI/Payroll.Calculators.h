#pragma once
// The PCB calculators of the statute years, found by year as the year
// screens are: a year's calculator is the one its screen package serves
// ("Form.Payroll.Calculator.<year>"; 2008's, of the processing screens,
// "Form.Payroll.Calculator"), or, where the program's name tables give it
// none, the nearest earlier year's; a year before 2008 takes 2008's, one
// after the newest statute year the newest's. The View menu's item and the
// home screen's tile open the newest (Newest), the picker under "Other
// Calculator" every other (All), so that a statute year added with its
// screen package brings its calculator to them without an edit of theirs.

#include <QtCore/QString>
#include <vector>

struct TPayrollCalculator {
    int Year = 0; // 0: none
    QString FormID;
};

class TPayrollCalculators {
public:
    // The form ID a year's own calculator has (whether served or not).
    static QString FormOf(int year);
    // The calculator that serves a year.
    static TPayrollCalculator Of(int year);
    // The calculator of the newest statute year that has one.
    static TPayrollCalculator Newest();
    // Every year's own calculator, the oldest first.
    static std::vector<TPayrollCalculator> All();
};
