#pragma once
// The printed EA and EC forms of each layout as the tax authority lays them
// out: the heading, then section headings and boxes (number and caption)
// in page order. The year entry forms reproduce them on screen and the
// print templates on paper, from this one list. Boxes are named as the
// layout's fields (Payroll.Tax.BorangEA.h, .BorangEC.h), matched without
// regard to case.

#include <QtCore/QString>
#include <vector>

// A section heading (no box), or a box with its number and caption.
struct TBorangLine {
    const char* Box;
    const char* Number;
    const char* Caption;
};

struct TBorangPrintedForm {
    const char* FormCode;  // "(C.P. 8A - Pin. 2021)"
    const char* Letters;   // "EA"
    const char* YearField; // "EAYear"
    bool Malay;
    const char* Banner;    // the sector line
    bool PublicSector; // an EC form
    int LayoutYear;
    std::vector<TBorangLine> Lines;
    // The boxes of the deductions and contributions: the payroll keeps them
    // negative, the form states them as amounts (positive). A name ending
    // in "_" stands for every box it begins.
    std::vector<const char*> Deductions;

    // Whether a box (any case) is one of the deductions.
    bool IsDeduction(const QString& box) const;
    // The line of a box (any case); nothing for a box the form does not
    // print.
    const TBorangLine* LineOf(const QString& box) const;

    // The form of a form year's layout.
    static const TBorangPrintedForm& EA(int year);
    static const TBorangPrintedForm& EC(int year);
};
