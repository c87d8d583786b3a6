/*
 * Turns employee and child records into a PCB category code. Child rows become a TChildArray, the
 * calculator chosen for the year in the constructor adds up their units, and TPCBCategory builds
 * the code from that sum, the marital status and the spouse flag.
 */
#include "Payroll.MY.PCBCategory.Resolver.h"

#include "DB.Connection.h"
#include "Payroll.Core.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.PCBCategory.h"

TTaxCategoryResolver::TTaxCategoryResolver(int year)
    : FYear(year)
    , FCalculator(NewPayrollProcessorFactory_MY(year)->NewTaxDeductChild_Calculator(year))
{
}

IChildPtr TTaxCategoryResolver::ChildOf(TDateTime dob, const QString& taxCode, Currency rate)
{
    return TChild::New(dob, taxCode, rate, 0);
}

TChildArray TTaxCategoryResolver::ChildrenOf(IDS& children)
{
    TChildArray result;
    const IDSFieldPtr dob = children.FieldByName(QStringLiteral("DOB"));
    const IDSFieldPtr taxCode = children.FieldByName(QStringLiteral("TaxCode"));
    const IDSFieldPtr rate = children.FieldByName(QStringLiteral("Rate"));
    // The fields, fetched once, follow the cursor from row to row; the dataset is left at its end.
    for (children.First(); !children.Eof(); children.Next())
        result.push_back(ChildOf(dob->AsDate(), taxCode->AsString(), rate->AsCurrency()));
    return result;
}

bool TTaxCategoryResolver::SpouseWorks(const TVariant& spouseWorking)
{
    return !spouseWorking.IsNull() && spouseWorking.AsInteger() == 1;
}

Currency TTaxCategoryResolver::ChildUnits(const TChildArray& children) const
{
    // A sum of relief units, not a head count, so it may be a fraction.
    return FCalculator->GetNumberOfChildren(children);
}

TChildArray TTaxCategoryResolver::QualifyingChildren(const TChildArray& children) const
{
    return FCalculator->GetQualifyChildren(children);
}

QString TTaxCategoryResolver::CategoryOf(const QString& gender, const QString& maritalStatus, const TChildArray& children, bool spouseWorking) const
{
    // Status "M", a spouse not working and 1.5 units give "C2.KA1.5"; "S" gives "C1" only when the
    // units are zero, otherwise "C3.KA" and the units.
    return TPCBCategory::GetTaxCategory(gender, maritalStatus, ChildUnits(children), spouseWorking);
}

QString TTaxCategoryResolver::CategoryOf(const IDS& employee, IDS& children) const
{
    return CategoryOf(employee.FieldByName(QStringLiteral("Gender"))->AsString(), employee.FieldByName(QStringLiteral("MaritalStatus"))->AsString(),
        ChildrenOf(children), SpouseWorks(employee.FieldByName(QStringLiteral("SpouseWorking"))->AsVariant()));
}
