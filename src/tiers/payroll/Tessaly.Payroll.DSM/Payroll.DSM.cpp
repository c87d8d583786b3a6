/*
 * Builds the rule lists and access policies of the payroll setup modules on the server: code
 * tables, company profile and pay-item types. TDSM_PayrollCode::DoCreateServices lays down a
 * common sequence and calls hooks at fixed points, so a code table supplies its table name, flags,
 * right and extra rules instead of a whole list. The rules are added in a deliberate order, and
 * the hooks must keep it. The profile and the type list do not use that sequence and build their
 * own.
 */
#include "Payroll.DSM.h"

#include "DataSnap.ProfileRules.h"

#include "DataSnap.FieldRules.h"
#include "DataSnap.StdRules.h"
#include "Integrity.Resource.h"
#include "Payroll.AccessRight.h"
#include "Payroll.DSPRule.h"

namespace {
// Reads up to the terminating zero, so the id must be a zero-terminated UTF-16 string; the result
// is a copy.
QString PayrollRight(const char16_t* id)
{
    return QString::fromUtf16(id);
}

// A renamed pay-item code followed into the processed items of its type,
// then the runs holding it under the new code get a new row version: the
// rename comes first, the bump looks for the new code.
void AddPayItemRename(IDSPRules& rules, const QString& piType)
{
    rules.Add(std::make_shared<TDSPRule_Update_Payroll_Trans>(QString(), piType));
}
// Call this after AddPayItemRename for the same type code, as the AddFurther methods below do.
void AddRunRowVersions(IDSPRules& rules, const QString& piType)
{
    rules.Add(std::make_shared<TDSPRule_PI_IncProcessRowVer>(QString(), piType));
}
} // namespace

// The common sequence of the code tables: key, required fields, numbering, flags, default entry,
// code integrity, row version, then the subclass's additions. A subclass that overrides it has to
// call it first, as TDSM_Frequency does.
void TDSM_PayrollCode::DoCreateServices(IDSPRules& rules)
{
    // One name serves the required-field, numbering, default and row-version rules, so a subclass
    // gives its table in a single place.
    const QString table = TableName();
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_RequiredStringField_QC100619>(QString(), table));
    rules.Add(std::make_shared<TDSPRule_AutoInc>(QString(), table, QStringLiteral("AutoKey")));
    // A small-integer column becomes a boolean only if Flags() names it; a new flag column has to
    // be added there.
    for (const auto& flag : Flags())
        rules.Add(std::make_shared<TDSPRule_SmallIntToBool>(QString(), flag));
    rules.Add(std::make_shared<TDSPRule_IsDefault>(QString(), table, QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_CascadeUpdateIntegrity>(QString(), TIntegrityResource::Document(IntegrityName())));
    // The one hook that runs ahead of the row-version rule; claims use it for their limit check.
    AddBeforeRowVersion(rules);
    rules.Add(std::make_shared<TDSPRule_RowVersion>(QString(), QStringLiteral("AutoKey"), table));
    AddBeforeAccessRight(rules);
    AddFurther(rules);
}

// Every user may read the codes, while the right passed on is the one the concrete table returns
// from AccessRight().
TDSPAccess TDSM_PayrollCode::Access() const
{
    return TDSPAccess::ReadByEveryUser(QStringLiteral("a payroll code table: the entries, pay sheets and runs that name its codes read it"), { AccessRight() })
        .NoEmployeeRows(QStringLiteral("a code's setup, the same for every employee"));
}

// --- Frequency ----------------------------------------------------------

QString TDSM_Frequency::AccessRight() const
{
    return PayrollRight(ar_Maintain_Frequency);
}

// Ties the PR_FR_DTL rows to their frequency by Code, so that deleting a frequency takes its
// details along.
void TDSM_Frequency::AddBeforeAccessRight(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_CascadeDelete>(QString(), QStringLiteral("Code"), QStringLiteral("PR_FR_DTL")));
}

// The master gets the common sequence first; the rules after it name the FrequencyDetail dataset
// and repeat key, numbering, flag and row-version handling for PR_FR_DTL.
void TDSM_Frequency::DoCreateServices(IDSPRules& rules)
{
    TDSM_PayrollCode::DoCreateServices(rules);
    const QString detail = QStringLiteral("FrequencyDetail");
    rules.Add(std::make_shared<TDSPRule_RequiredStringField_QC100619>(detail, QStringLiteral("PR_FR_DTL")));
    rules.Add(std::make_shared<TDSPRule_AutoInc>(detail, QStringLiteral("PR_FR_DTL"), QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_DSPKeyField>(detail, QStringLiteral("AutoKey")));
    // Seq is marked as a key field beside AutoKey, so the detail has two.
    rules.Add(std::make_shared<TDSPRule_DSPKeyField>(detail, QStringLiteral("Seq")));
    for (const char* flag : { "CalcEPF", "CalcSOCSO", "CalcPCB", "CalcEIS", "CalcAllowance", "CalcDeduction", "CalcTaxBenefit" })
        rules.Add(std::make_shared<TDSPRule_SmallIntToBool>(detail, QString::fromLatin1(flag)));
    rules.Add(std::make_shared<TDSPRule_RowVersion>(detail, QStringLiteral("AutoKey"), QStringLiteral("PR_FR_DTL")));
}

// --- Contribution -------------------------------------------------------

QString TDSM_Contribution::AccessRight() const
{
    return PayrollRight(ar_Maintain_Contribution);
}

// Replaces the base list instead of adding to it, so IsDefault and IsActive are named again here.
QStringList TDSM_Contribution::Flags() const
{
    return { QStringLiteral("IsDefault"), QStringLiteral("IsActive"), QStringLiteral("WagesAsOTContrib") };
}

// Unpacks integer columns into named flags, one rule per flag, so that clients see booleans while
// the table keeps a single number.
void TDSM_Contribution::AddFurther(IDSPRules& rules)
{
    // Each value is a distinct power of two and is what stored rows contain, so a bit must not be
    // renumbered or used twice. The order of the list does not matter.
    const std::pair<const char*, int> bits[] = { { "_EPF", 1 }, { "_SOCSO", 2 }, { "_PCB", 4 }, { "_OT", 32 }, { "_EA", 8 }, { "_HRDF", 16 }, { "_PA", 64 }, { "_EIS", 128 } };
    // Four groups of eight flags give 32 rules. With BO_Contrib = 133, which is 128 + 4 + 1, the
    // flags BO_EIS, BO_PCB and BO_EPF are on and the other five are off.
    for (const char* group : { "BO", "DT", "PL", "UL" }) {
        const QString prefix = QString::fromLatin1(group);
        for (const auto& [name, bit] : bits)
            rules.Add(std::make_shared<TDSPRule_IntegerOptions>(QString(), prefix + QStringLiteral("_Contrib"), prefix + QString::fromLatin1(name), bit));
    }
    // The same scheme on the Attr column, with its own bit numbering: Attr = 18 is 16 + 2, so both
    // CalcAutoTaxDeduction flags are on. The next free bit is 32.
    const std::pair<const char*, int> attr[] = { { "PensionPublicSector", 1 }, { "CalcAutoTaxDeductionSOCSO", 2 }, { "CalcAutoTaxDeductionEIS", 16 },
        { "EmployeeSOCSOBorneByEmployer", 4 }, { "EmployeeEISBorneByEmployer", 8 } };
    for (const auto& [name, bit] : attr)
        rules.Add(std::make_shared<TDSPRule_IntegerOptions>(QString(), QStringLiteral("Attr"), QString::fromLatin1(name), bit));
}

// --- Pay-item codes -----------------------------------------------------

QString TDSM_Allowance::AccessRight() const
{
    return PayrollRight(ar_Maintain_Allowance);
}

// The fullest of the pay-item lists: it alone checks tax codes. "AL" is the type code under which
// the rename and the run update find processed items, and both must use the same one.
void TDSM_Allowance::AddFurther(IDSPRules& rules)
{
    rules.Add(TDSPRule_Payroll::NewContribServices(QString()));
    AddPayItemRename(rules, QStringLiteral("AL"));
    rules.Add(std::make_shared<TDSPRule_DataFormat_Read>(QString(), QStringLiteral("PR_AL")));
    rules.Add(std::make_shared<TDSPRule_CheckAnalysisCode_TaxAllowance>(QString(), QStringLiteral("TaxCode")));
    rules.Add(std::make_shared<TDSPRule_Allowance_CheckTaxCode>(QString(), QStringLiteral("Code")));
    // A missing Rate is handled as zero, so later calculations do not meet a null.
    rules.Add(std::make_shared<TDSPRule_NullToZero>(QString(), QStringList { QStringLiteral("Rate") }));
    rules.Add(std::make_shared<TDSPRule_PI_IncEmployeeRowVer>(QString(), QStringLiteral("HR_EMP_AL")));
    AddRunRowVersions(rules, QStringLiteral("AL"));
}

QString TDSM_Deduction::AccessRight() const
{
    return PayrollRight(ar_Maintain_Deduction);
}

// Follows the allowance list without the tax-code checks, with type code "DE" and the employee
// table HR_EMP_DE.
void TDSM_Deduction::AddFurther(IDSPRules& rules)
{
    rules.Add(TDSPRule_Payroll::NewContribServices(QString()));
    AddPayItemRename(rules, QStringLiteral("DE"));
    rules.Add(std::make_shared<TDSPRule_DataFormat_Read>(QString(), QStringLiteral("PR_DE")));
    rules.Add(std::make_shared<TDSPRule_NullToZero>(QString(), QStringList { QStringLiteral("Rate") }));
    rules.Add(std::make_shared<TDSPRule_PI_IncEmployeeRowVer>(QString(), QStringLiteral("HR_EMP_DE")));
    AddRunRowVersions(rules, QStringLiteral("DE"));
}

QString TDSM_Overtime::AccessRight() const
{
    return PayrollRight(ar_Maintain_Overtime);
}

// Has neither a data-format rule nor an employee row-version rule, unlike allowances and
// deductions.
void TDSM_Overtime::AddFurther(IDSPRules& rules)
{
    rules.Add(TDSPRule_Payroll::NewContribServices(QString()));
    AddPayItemRename(rules, QStringLiteral("OT"));
    rules.Add(std::make_shared<TDSPRule_NullToZero>(QString(), QStringList { QStringLiteral("Rate") }));
    AddRunRowVersions(rules, QStringLiteral("OT"));
}

QString TDSM_PaymentMethod::AccessRight() const
{
    return PayrollRight(ar_Maintain_Payment_Method);
}

QString TDSM_Claim::AccessRight() const
{
    return PayrollRight(ar_Maintain_Claim);
}

// Placed in the early hook so that the limit check is added before the row-version rule.
void TDSM_Claim::AddBeforeRowVersion(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_Claim_CheckLimit>(QString(), QStringLiteral("Code")));
}

// Claims get no contribution rules and no Rate handling, unlike the allowance, deduction, overtime
// and commission lists.
void TDSM_Claim::AddFurther(IDSPRules& rules)
{
    AddPayItemRename(rules, QStringLiteral("CL"));
    rules.Add(std::make_shared<TDSPRule_DataFormat_Read>(QString(), QStringLiteral("PR_CL")));
    AddRunRowVersions(rules, QStringLiteral("CL"));
}

QString TDSM_Commission::AccessRight() const
{
    return PayrollRight(ar_Maintain_Commission);
}

void TDSM_Commission::AddFurther(IDSPRules& rules)
{
    rules.Add(TDSPRule_Payroll::NewContribServices(QString()));
    AddPayItemRename(rules, QStringLiteral("CO"));
    rules.Add(std::make_shared<TDSPRule_DataFormat_Read>(QString(), QStringLiteral("PR_CO")));
    rules.Add(std::make_shared<TDSPRule_NullToZero>(QString(), QStringList { QStringLiteral("Rate") }));
    AddRunRowVersions(rules, QStringLiteral("CO"));
}

QString TDSM_Wages::AccessRight() const
{
    return PayrollRight(ar_Maintain_Wages);
}

// Nothing is added between this hook and AddFurther, so the contribution rules still precede the
// rename, as in the other pay-item lists.
void TDSM_Wages::AddBeforeAccessRight(IDSPRules& rules)
{
    rules.Add(TDSPRule_Payroll::NewContribServices(QString()));
}

void TDSM_Wages::AddFurther(IDSPRules& rules)
{
    AddPayItemRename(rules, QStringLiteral("WA"));
    AddRunRowVersions(rules, QStringLiteral("WA"));
}

// --- Profile and pay-item types -----------------------------------------

IDataItemPtr TDSM_Profile::NewDataItem()
{
    // A data item served by the base wins; a null result falls back to direct access to the
    // SY_PROFILE table, so the module opens either way.
    if (IDataItemPtr served = TDSPModule::NewDataItem())
        return served;
    return std::make_shared<TDataTable>(GetDataAccessName(), QStringLiteral("SY_PROFILE"));
}

// Lists its rules in full because the profile is no code table: there is no default entry, code
// rename or contribution rule to share.
void TDSM_Profile::DoCreateServices(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_AutoInc>(QString(), QStringLiteral("SY_PROFILE"), QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_RowVersion>(QString(), QStringLiteral("AutoKey"), QStringLiteral("SY_PROFILE")));
    rules.Add(std::make_shared<TDSPRule_RemarkMarkup>());
    rules.Add(std::make_shared<TDSPRule_SmallIntToBool>(QString(), QStringLiteral("MultiApproval")));
    rules.Add(std::make_shared<TDSPRule_SmallIntToBool>(QString(), QStringLiteral("EmailNotif_Ombrel")));
    rules.Add(std::make_shared<TDSPRule_SMTP_URI>(QStringLiteral("SMTP_URI")));
    // Also tied to a field that Access() limits to the profile keeper; a further confidential
    // column needs an entry in that list as well.
    rules.Add(std::make_shared<TDSPRule_APIKey>(QStringLiteral("GoogleMapsAPIKey"), QStringLiteral("CompanyName")));
}

TDSPAccess TDSM_Profile::Access() const
{
    // Its mail server, map key and cloud token are the profile keeper's:
    // every other reader gets none of them.
    return TDSPAccess::ReadByEveryUser(QStringLiteral("the company's profile, which heads every screen and report"), { QString::fromUtf16(ar_Maintain_Company_Profile) })
        .NoEmployeeRows(QStringLiteral("the company's own details"))
        .FieldsOnlyFor(QString(),
            { QStringLiteral("SMTP_URI_Host"), QStringLiteral("SMTP_URI_Port"), QStringLiteral("SMTP_URI_UserName"), QStringLiteral("SMTP_URI_Passwd"),
                QStringLiteral("SMTP_URI_UseTLS"), QStringLiteral("SMTP_URI_SenderName"), QStringLiteral("GoogleMapsAPIKey"),
                QStringLiteral("CloudToken"), QString::fromLatin1(TDSPRule_APIKey::NoticeField) },
            { QString::fromUtf16(ar_Maintain_Company_Profile) });
}

void TDSM_Type_MY::DoCreateServices(IDSPRules& rules)
{
    // A fixed list: a change sent to it is refused in words, never taken as
    // saved while nothing is written.
    rules.Add(std::make_shared<TDSPRule_DisableInserts>());
    // Inserts, edits and deletes are refused by separate rules, so all three are needed to keep
    // the list fixed.
    rules.Add(std::make_shared<TDSPRule_DisableEdits>());
    rules.Add(std::make_shared<TDSPRule_DisableDeletes>());
    // Takes the apply step away from the default writing, behind the three refusals above.
    rules.Add(std::make_shared<TDSPRule_ManualApplied>());
}

// Nothing sent is written: the apply of its holders changes nothing.
TDSPAccess TDSM_Type_MY::Access() const
{
    // The profile keeper's right is reused here; the type list has none of its own.
    return TDSPAccess::ReadByEveryUser(QStringLiteral("the fixed list of pay-item types"), { QString::fromUtf16(ar_Maintain_Company_Profile) })
        .NoEmployeeRows(QStringLiteral("the fixed list of pay-item types"));
}
