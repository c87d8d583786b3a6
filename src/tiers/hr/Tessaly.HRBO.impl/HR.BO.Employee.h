#pragma once
// The employee business object and its detail objects, with their rules:
// the defaults of a new employee and of each detail row, the MyKad number
// read into gender and date of birth, the retirement date, the numbering of
// the employee code, the SOCSO and EIS switches, the checks of personal data
// and employment dates, the mobile number and the photo, and the item codes
// of fixed allowances, deductions, benefits in kind and claims copied from
// their payroll masters.

#include "BO.Rules.h"
#include "HR.BO.Employee.Fields.h"
#include "Payroll.Contrib.Defaults.h"

// The retirement age: the day after the sixtieth birthday.
constexpr int kEmployeeRetirementAge = 60;
// The photo kept of an employee fits these bounds.
constexpr int kEmployeePhotoWidth = 1366;
constexpr int kEmployeePhotoHeight = 768;
constexpr int kEmployeePhotoBytes = 180 * 1024;

// The defaults of a new employee, and the checks and marks of the changes
// about to be sent.
class TBO_HR_EMP_Rule : public TRule_BO {
public:
    void DoBeforeApplyUpdates(IBO& bo) override;
    void DoNewBO(IBO& bo) override;
};

// A MyKad number gives the gender (its twelfth digit: odd male, even female)
// and, when every character is a digit, the date of birth of its first six
// (YYMMDD). A two-digit year at or above this year's is of the last century.
// The dashes and blanks of the number as the card prints it are not digits of
// it: "940115-14-5671" reads as 940115145671.
class TBO_HR_EMP_Rule_NewIC : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
    static QString DigitsOf(const QString& number);
    // The date of birth a number gives (nothing when it gives none), read in
    // the year given.
    static TDateTime BirthDateOf(const QString& number, int currentYear);
};

// The retirement date follows the date of birth.
class TBO_HR_EMP_Rule_DOB : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
    static TDateTime RetirementDateOf(const TDateTime& dob);
};

// A code typed by the user leaves the numbering set; an emptied code takes
// the default set of employees again.
class TBO_HR_EMP_Rule_Code : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// A numbering set fills the code with the next number it would give (a
// preview: the save takes the number).
class TBO_HR_EMP_Rule_DocNoSetKey : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// SOCSO category 1 (both schemes) contributes to EIS; any other does not.
class TBO_HR_EMP_Rule_SOCSOType : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
    void DoValidate(IBO& bo, const QString& field, TVariant& value) override;
};

// An employee outside EIS is in exemption category 1.
class TBO_HR_EMP_Rule_EISType : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
    void DoValidate(IBO& bo, const QString& field, TVariant& value) override;
};

class TBO_HR_EMP_Rule_Gender : public TRule_Value {
public:
    void DoValidate(IBO& bo, const QString& field, TVariant& value) override;
};

class TBO_HR_EMP_Rule_MaritalStatus : public TRule_Value {
public:
    void DoValidate(IBO& bo, const QString& field, TVariant& value) override;
};

// Confirmation and resignation are on or after the join date.
class TBO_HR_EMP_Rule_Date : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// An employee who has not resigned does not leave Malaysia.
class TBO_HR_EMP_Rule_ResignDate : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// A manager approves and reviews.
class TBO_HR_EMP_Rule_IsManager : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// A mobile number typed as bare digits is written in its telephone form;
// anything else is kept as typed.
class TBO_HR_EMP_Rule_Mobile : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
    // The telephone form of a digit string.
    static QString FormatDigits(const QString& digits);
};

// A photo is kept as a JPEG within the employee photo's bounds.
class TBO_HR_EMP_Rule_Photo : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// --- Detail rows ------------------------------------------------------------

// A new fixed item counts for what a new item of its kind does, until its
// code gives the code's switches.
class TBO_HR_Contrib_MY_Rule : public TRule_BO {
public:
    explicit TBO_HR_Contrib_MY_Rule(TPayItemKind kind)
        : FKind(kind)
    {
    }
    void DoNewBO(IBO& bo) override;

private:
    TPayItemKind FKind;
};

// A new fixed allowance or deduction: a provisional key, the default item of
// its payroll master and one work unit.
class TBO_HR_EMP_PI_Rule : public TRule_BO {
public:
    explicit TBO_HR_EMP_PI_Rule(QString masterBinding)
        : FMasterBinding(std::move(masterBinding))
    {
    }
    void DoNewBO(IBO& bo) override;

private:
    QString FMasterBinding;
};

class TBO_HR_EMP_AL_Rule : public TBO_HR_EMP_PI_Rule {
public:
    TBO_HR_EMP_AL_Rule()
        : TBO_HR_EMP_PI_Rule(QStringLiteral("Payroll.Allowance.OPF"))
    {
    }
};

class TBO_HR_EMP_DE_Rule : public TBO_HR_EMP_PI_Rule {
public:
    TBO_HR_EMP_DE_Rule()
        : TBO_HR_EMP_PI_Rule(QStringLiteral("Payroll.Deduction.OPF"))
    {
    }
};

// A fixed allowance's item code brings the item's description, type, rate,
// switches and tax code.
class TBO_HR_EMP_AL_Rule_Code : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// Only a general allowance is a fixed allowance.
class TBO_HR_EMP_AL_Rule_AllowanceType : public TRule_Value {
public:
    void DoValidate(IBO& bo, const QString& field, TVariant& value) override;
};

// A fixed deduction's item code brings the item's description, type,
// attribute, rate and switches.
class TBO_HR_EMP_DE_Rule_Code : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// A new benefit in kind: a motorcar, counted for PCB.
class TBO_HR_EMP_TB_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

// A benefit's item code brings its description from this year's list and
// shows as the item's alias.
class TBO_HR_EMP_TB_Rule_PICode : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
    void DoGetDisplayText(IBO& bo, const QString& field, QString& text) override;
};

// A new child: named by its place among the children, born today, a whole
// child of the first relief category.
class TBO_HR_EMP_Child_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

class TBO_HR_EMP_Child_Rule_DOB : public TRule_Value {
public:
    void DoValidate(IBO& bo, const QString& field, TVariant& value) override;
};

// How many children the row counts for in this year's child relief.
class TBO_HR_EMP_Child_Rule_NumOfChildren : public TRule_Value {
public:
    void DoGetDisplayText(IBO& bo, const QString& field, QString& text) override;
};

// A new claim limit: the default claim item.
class TBO_HR_EMP_Claim_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

// A claim's item code brings its description and its limits; an unlimited
// limit of the item leaves the row's as it was.
class TBO_HR_EMP_Claim_Rule_PICode : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// An empty claim limit is no limit and shows "Unlimited".
class TBO_HR_EMP_Claim_Rule_Limit : public TRule_Value {
public:
    void DoGetDisplayText(IBO& bo, const QString& field, QString& text) override;
};
class TBO_HR_EMP_Claim_Rule_YearlyLimit : public TBO_HR_EMP_Claim_Rule_Limit {};
class TBO_HR_EMP_Claim_Rule_MonthlyLimit : public TBO_HR_EMP_Claim_Rule_Limit {};

// A new history line: posted today with the default history type.
class TBO_HR_EMP_History_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

// A new row whose only default is its provisional key.
class TBO_HR_EMP_Detail_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

class TBO_HR_EMP_Manager_Rule : public TBO_HR_EMP_Detail_Rule {};

// An empty branch or department of a manager's scope is every one.
class TBO_HR_EMP_Manager_Rule_Scope : public TRule_Value {
public:
    explicit TBO_HR_EMP_Manager_Rule_Scope(bool branch)
        : FBranch(branch)
    {
    }
    void DoGetDisplayText(IBO& bo, const QString& field, QString& text) override;

private:
    bool FBranch;
};

class TBO_HR_EMP_Manager_Rule_Branch : public TBO_HR_EMP_Manager_Rule_Scope {
public:
    TBO_HR_EMP_Manager_Rule_Branch()
        : TBO_HR_EMP_Manager_Rule_Scope(true)
    {
    }
};

class TBO_HR_EMP_Manager_Rule_Department : public TBO_HR_EMP_Manager_Rule_Scope {
public:
    TBO_HR_EMP_Manager_Rule_Department()
        : TBO_HR_EMP_Manager_Rule_Scope(false)
    {
    }
};
