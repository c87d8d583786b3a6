/*
 * Builds the in-memory rows and the business objects that employee tests run on, with no server or
 * package loaded. EmployeeRows makes the main dataset with its details, and a test wraps it in a
 * data store and hands that to TTestEmployee. When the employee needs a detail object,
 * TTestEmployee picks the class by the detail's name through NewEmployeeDetail. The names given to
 * AddDetail must therefore match the names tested there, and a field that a rule reads has to be
 * listed here.
 */
#pragma once
// An employee's rows as the employee's client module holds them (main
// dataset and its seven nested details, change log on), for business
// objects that stand on rows of their own.

#include <QtCore/QStringList>

#include "HR.BO.Employee.Fields.h"

namespace HRTest {

// Describes one column. Decimals get 18 digits of precision and strings a size of 80, while other
// types have 0 for both; the scale is passed through as given.
inline TFieldDef Def(const QString& name, TFieldType type, int scale = 0)
{
    TFieldDef d;
    d.Name = name;
    d.DataType = type;
    d.Scale = scale;
    d.Precision = type == TFieldType::Decimal ? 18 : 0;
    d.Size = type == TFieldType::String ? 80 : 0;
    return d;
}

// Names by type, blank-separated.
inline void AddFields(const IMemDataSetPtr& ds, TFieldType type, const char* names, int scale = 0)
{
    // Skipping empty parts means that doubled or trailing blanks in a list add no nameless field.
    for (const auto& n : QString::fromLatin1(names).split(u' ', Qt::SkipEmptyParts))
        ds->AddField(Def(n, type, scale));
}

// Allowance and Deduction share this one layout, so rows of either carry both the AllowanceType
// and the DeductionType columns.
inline void AddFixedItemFields(const IMemDataSetPtr& d)
{
    AddFields(d, TFieldType::BigInt, "AutoKey");
    AddFields(d, TFieldType::String, "Code PICode Description TaxCode");
    AddFields(d, TFieldType::Decimal, "Rate WorkUnit", 8);
    AddFields(d, TFieldType::Date, "DateFrom DateTo");
    AddFields(d, TFieldType::Integer, "AllowanceType DeductionAttr DeductionType ContribAttr");
    AddFields(d, TFieldType::Boolean, "EA EIS EPF HRDF OT PA PCB SOCSO");
}

// Each call makes a new dataset, so tests do not see one another's rows.
inline IMemDataSetPtr EmployeeRows()
{
    auto ds = TMemDataSet::New("Main");
    AddFields(ds, TFieldType::BigInt, "AutoKey DocNoSetKey");
    // Adjacent literals are joined into one string, so each piece but the last ends in a blank.
    // Without it Department and EASerialNo would become a single field name.
    AddFields(ds, TFieldType::String,
        "Address1 Address2 Address3 Address4 AttendanceReward Bank BankAccNo BonusWages Branch Calendar Category City Code Contrib Department "
        "EASerialNo Email EPFNo Frequency Gender HRGroup ImmigrationNo Initial Job JobTitle LeaveGroup MaritalStatus Mobile Name Name2 "
        "Nationality NewIC NK OldIC Passport PaymentMethod PermitNo Phone1 Phone2 Postcode Project Race Religion SOCSONo SpouseAddress1 "
        "SpouseAddress2 SpouseAddress3 SpouseAddress4 SpouseICNo SpouseMobile SpouseName SpousePhone1 SpousePhone2 SpouseTaxBranch "
        "SpouseTaxNo State Task TaxBranch TaxCategory TaxNo WagesType WorkOT SysCalcTaxCategory");
    AddFields(ds, TFieldType::Integer, "Classification SOCSOType EISType EISCategory");
    AddFields(ds, TFieldType::Boolean,
        "IsActive IsManager MgrApproval MgrReview IsTraveller LeaveMY TaxResident Disabled SpouseWorking SpouseDisabled Dirty OverrideTaxCategory");
    AddFields(ds, TFieldType::Date,
        "DOB PassportExpiryDate ImmigrationExpiryDate PermitExpiryDate JoinDate ConfirmDate ResignDate RetirementDate ContractExpiryDate");
    AddFields(ds, TFieldType::Decimal, "Wages", 8);
    AddFields(ds, TFieldType::Blob, "Photo");
    AddFixedItemFields(ds->AddDetail("Allowance"));
    AddFixedItemFields(ds->AddDetail("Deduction"));
    auto tb = ds->AddDetail("TaxBenefit");
    AddFields(tb, TFieldType::BigInt, "AutoKey");
    AddFields(tb, TFieldType::String, "Code Description PICode Ref1 Ref2");
    AddFields(tb, TFieldType::Decimal, "Amount", 4);
    AddFields(tb, TFieldType::Date, "DateFrom DateTo");
    AddFields(tb, TFieldType::Boolean, "PCB");
    AddFields(tb, TFieldType::Integer, "ContribAttr");
    auto child = ds->AddDetail("Child");
    AddFields(child, TFieldType::BigInt, "AutoKey");
    AddFields(child, TFieldType::String, "Code Name TaxCode NumOfChildren");
    AddFields(child, TFieldType::Date, "DOB");
    AddFields(child, TFieldType::Decimal, "Rate", 4);
    auto claim = ds->AddDetail("Claim");
    AddFields(claim, TFieldType::BigInt, "AutoKey");
    AddFields(claim, TFieldType::String, "Code Description PICode");
    AddFields(claim, TFieldType::Decimal, "MonthlyLimit YearlyLimit", 4);
    auto history = ds->AddDetail("History");
    AddFields(history, TFieldType::BigInt, "AutoKey");
    AddFields(history, TFieldType::String, "Code Description HistoryType");
    AddFields(history, TFieldType::Date, "PostDate");
    auto manager = ds->AddDetail("Manager");
    AddFields(manager, TFieldType::BigInt, "AutoKey");
    AddFields(manager, TFieldType::String, "Code Branch Department");
    // Logging starts once the fields and details are in place. The tests of BeforeApplyUpdates
    // need it to tell changed rows from unchanged ones, and one of them merges the log to start
    // from no changes.
    ds->SetLogChanges(true);
    return ds;
}

// Details made as the catalog makes them, without loading the package.
inline IBOPtr NewEmployeeDetail(const QString& name, const IDataStorePtr& store)
{
    // Names are compared in upper case, so "TaxBenefit" and "TAXBENEFIT" give the same class.
    const QString n = name.toUpper();
    if (n == u"ALLOWANCE")
        return std::make_shared<TBO_HR_EMP_AL>(store);
    if (n == u"DEDUCTION")
        return std::make_shared<TBO_HR_EMP_DE>(store);
    if (n == u"TAXBENEFIT")
        return std::make_shared<TBO_HR_EMP_TB>(store);
    if (n == u"CHILD")
        return std::make_shared<TBO_HR_EMP_Child>(store);
    if (n == u"CLAIM")
        return std::make_shared<TBO_HR_EMP_Claim>(store);
    if (n == u"HISTORY")
        return std::make_shared<TBO_HR_EMP_History>(store);
    if (n == u"MANAGER")
        return std::make_shared<TBO_HR_EMP_Manager>(store);
    // Null tells the caller that the name is not one of the seven; TTestEmployee then leaves the
    // choice to its base class.
    return nullptr;
}

// The employee over rows of its own, its details of their classes.
template <class TEmployee = TBO_HR_EMP>
class TTestEmployee : public TEmployee {
public:
    using TEmployee::TEmployee;

protected:
    // Details are made here directly by class, so the tests do not depend on the classes having
    // been registered under their keys.
    IBOPtr NewDetailBO(const QString& name, const IDataStorePtr& store) override
    {
        auto bo = NewEmployeeDetail(name, store);
        return bo ? bo : TEmployee::NewDetailBO(name, store);
    }
};

} // namespace HRTest
