#pragma once
// The PCB category of an employee who has none on file, derived from his
// marital status, his spouse and his children on file: the pay year's child
// calculator adds up the children's relief units, and the category code
// carries that sum ("C2.KA1.5"). Every report and form that shows such a
// derived category asks this one class, so they never disagree.

#include <QtCore/QString>

#include "Currency.h"
#include "DateTime.h"
#include "Payroll.Intf.h"
#include "Payroll.Intf.MY.TaxDeductChild.h"

class IDS;

class TTaxCategoryResolver {
public:
    // The child calculator of the pay year is taken from the year's statute
    // plug-in once, here.
    explicit TTaxCategoryResolver(int year);

    int Year() const { return FYear; }

    // A child as the employee record holds it (no reference key).
    static IChildPtr ChildOf(TDateTime dob, const QString& taxCode, Currency rate);
    // The children of the rows of a dataset of HR_EMP_CHILD's shape ("DOB",
    // "TaxCode", "Rate"), every row from the first.
    static TChildArray ChildrenOf(IDS& children);
    // The spouse counts as working only for a stored 1; NULL or any other
    // value is a spouse who does not.
    static bool SpouseWorks(const TVariant& spouseWorking);

    // The children's relief units under the year's rule.
    Currency ChildUnits(const TChildArray& children) const;
    // The children who count under the year's rule (a value other than 0).
    TChildArray QualifyingChildren(const TChildArray& children) const;
    // The category for the marital status and the children's units.
    QString CategoryOf(const QString& gender, const QString& maritalStatus, const TChildArray& children, bool spouseWorking) const;
    // The same for the current row of an employee dataset of HR_EMP's shape
    // ("Gender", "MaritalStatus", "SpouseWorking") and his children's rows.
    QString CategoryOf(const IDS& employee, IDS& children) const;

private:
    int FYear;
    ITaxDeductChild_CalculatorPtr FCalculator;
};
