/*
 * Gives an employee and its detail rows their starting values, checks what is entered and derives
 * one field from another. The CreateRules methods attach rule objects to a whole record or to a
 * named field; a new record then runs DoNewBO, and a field write runs the rules of that field.
 * Because a rule writes through SetFieldValue, one write can set off a chain: an identity number
 * sets the birth date, which sets the retirement date. Where such a chain would come back on
 * itself, a thread-local counter marks the write as a rule's own. Detail rows take their defaults
 * from payroll master records looked up by item code, and a last pass over the employees runs
 * before changes are applied.
 */
#include "HR.BO.Employee.h"

#include <QtCore/QDate>
#include <QtCore/QSet>

#include "App.Clock.h"
#include "App.DocNo.h"
#include "BO.Binding.h"
#include "HR.BO.Default.h"
#include "Payroll.Shipped.Scripts.h"
#include "HR.BO.Employee.Context.h"
#include "Export.Phone.h"
#include "HR.BO.Photo.h"
#include "Leave.BO.h"
#include "Payroll.BO.Rules.h"
#include "Payroll.Common.h"
#include "Payroll.Core.h"
#include "Payroll.MY.Common.h"
#include "Payroll.MY.PCBCategory.Resolver.h"
#include "Payroll.MY.Tax.Items.XML.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.HR.h"

namespace {

const QString kBonusWagesScript = QString::fromLatin1(kShippedBonusWagesScript);
// Both places that pick a default number set pass this type, so a new employee and one whose code
// was cleared are numbered from the same set.
const QString kEmployeeDocType = QStringLiteral("EE");

// Set while a rule writes a field itself, so that the field's own rules
// know the change came from a rule and not from the user. An update bracket
// would tell them too, but its end posts the row: a new employee would be
// kept before the user typed anything, and a Cancel could no longer drop it.
thread_local int tEmpRuleWriting = 0;

// True inside an update bracket as well as inside a quiet write. The counter belongs to the thread
// and not to one object, so while it is raised, rules of other objects written on the same thread
// also take their changes as a rule's.
bool EmpRuleWriting(IBO& bo) { return bo.IsUpdating() || tEmpRuleWriting > 0; }

// Writes a field with the counter raised. Only rules that ask EmpRuleWriting hold back; those that
// don't, such as the ones linking Code to the details, are not told of the quiet write by this
// counter.
void EmpSetQuietly(IBO& bo, const QString& field, const TVariant& value)
{
    // A count and not a flag: when a quiet write leads to another, the inner one ending must not
    // reopen the outer one to the rules.
    ++tEmpRuleWriting;
    try {
        bo.SetFieldValue(field, value);
    } catch (...) {
        // A validation may throw out of the write. Without this step the count would stay up and
        // the thread's later user changes would be taken for rule writes.
        --tEmpRuleWriting;
        throw;
    }
    --tEmpRuleWriting;
}

// A default code, when the table offers one; a table without a default
// leaves the field empty (null), for the user or the caller to fill.
void EmpSetDefaultCode(IBO& bo, const QString& field, const QString& code)
{
    if (!code.isEmpty())
        bo.SetFieldValue(field, TVariant(code));
}

// Takes the ten ASCII digits only, so a sign, a space or a digit of another script makes it false.
// An empty text gives true, which is why the callers test for emptiness first.
bool EmpAllDigits(const QString& text)
{
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The integer of a piece of the birth date that begins the number. An
// empty piece (a number typed in part) refuses the number, naming it.
int EmpBirthDatePiece(const QString& number, int from)
{
    // Past the end of the number mid gives an empty text, toInt fails on it and the number is
    // refused. With "9401" the month reads as 1 and the piece from position 4 raises.
    const QString piece = number.mid(from, 2);
    bool ok = false;
    const int v = piece.toInt(&ok);
    if (!ok)
        RaiseResString(rc_NewICIsIncomplete, { number });
    return v;
}

// The fields of the payroll master record of an item code, by name; nothing
// when the rows were not read through a session or no record has the code.
class TEmpMasterItem {
public:
    // Reads the named fields once, at construction. FValues is looked up by position in FFields,
    // so the two must keep the same order.
    TEmpMasterItem(IBO& bo, const QString& binding, const QString& code, std::initializer_list<const char*> fields)
    {
        for (const char* f : fields)
            FFields << QString::fromLatin1(f);
        FValues = RecordValuesOf(bo, binding, code, FFields);
    }
    explicit operator bool() const { return FValues.has_value(); }
    // Call it only after the bool test has passed, and only with a name given to the constructor:
    // there is no check here for a missing record or an unlisted field. The reference lasts as
    // long as this object.
    const TVariant& operator[](const char* field) const { return (*FValues)[size_t(FFields.indexOf(QLatin1String(field)))]; }
    // Writes in the order listed, and each write runs the rules of its target field, so a copied
    // value can be refused or can change other fields.
    void CopyTo(IBO& to, std::initializer_list<const char*> fields) const
    {
        for (const char* f : fields)
            to.SetFieldValue(QString::fromLatin1(f), (*this)[f]);
    }

private:
    QStringList FFields;
    std::optional<std::vector<TVariant>> FValues;
};

} // namespace

// --- Employee ------------------------------------------------------------------

void TBO_HR_EMP_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("AutoKey"), TVariant(TAutoKey::New()));
    bo.SetFieldValue(QStringLiteral("IsActive"), TVariant(true));
    bo.SetFieldValue(QStringLiteral("Gender"), TVariant(QStringLiteral("M")));
    bo.SetFieldValue(QStringLiteral("MaritalStatus"), TVariant(QStringLiteral("S")));
    const IBOPtr self = Self<IBO>(&bo);
    // Tables that offer no default are skipped, so these fields may still be null when the new
    // employee is shown.
    for (const auto& [field, defaultOf] : THR_BOContext::CodeTableDefaults())
        EmpSetDefaultCode(bo, field, defaultOf(self));
    bo.SetFieldValue(QStringLiteral("Nationality"), TVariant(QStringLiteral("MY")));
    bo.SetFieldValue(QStringLiteral("Religion"), TVariant(QStringLiteral("O")));
    EmpSetDefaultCode(bo, QStringLiteral("Calendar"), TBO_Leave_Default::NewCalendar(self));
    EmpSetDefaultCode(bo, QStringLiteral("LeaveGroup"), TBO_Leave_Default::NewGroup(self));
    for (const char* f : { "IsManager", "MgrApproval", "MgrReview", "LeaveMY" })
        bo.SetFieldValue(QString::fromLatin1(f), TVariant(false));
    EmpSetDefaultCode(bo, QStringLiteral("WagesType"), DefaultCodeOf(bo, QStringLiteral("Payroll.Wages.OPF")));
    // A user without the right to see wages has no wages field to set.
    if (bo.DataStore()->Rows()->FindField(QStringLiteral("Wages")))
        bo.SetFieldValue(QStringLiteral("Wages"), TVariant(TBcd()));
    bo.SetFieldValue(QStringLiteral("BonusWages"), TVariant(kBonusWagesScript));
    EmpSetDefaultCode(bo, QStringLiteral("Frequency"), DefaultCodeOf(bo, QStringLiteral("Payroll.Frequency.OPF")));
    EmpSetDefaultCode(bo, QStringLiteral("PaymentMethod"), DefaultCodeOf(bo, QStringLiteral("Payroll.PaymentMethod.OPF")));
    EmpSetDefaultCode(bo, QStringLiteral("Contrib"), DefaultCodeOf(bo, QStringLiteral("Payroll.Contribution.OPF")));
    bo.SetFieldValue(QStringLiteral("SpouseWorking"), TVariant(false));
    // Its rule follows at once: type 1 sets EISType to 1 and EISCategory to 0, so neither needs a
    // default of its own here.
    bo.SetFieldValue(QStringLiteral("SOCSOType"), TVariant(1));
    bo.SetFieldValue(QStringLiteral("Disabled"), TVariant(false));
    bo.SetFieldValue(QStringLiteral("TaxResident"), TVariant(true));
    bo.SetFieldValue(QStringLiteral("SpouseDisabled"), TVariant(false));
    bo.SetFieldValue(QStringLiteral("IsTraveller"), TVariant(false));
    EmpSetDefaultCode(bo, QStringLiteral("WorkOT"), THR_BOContext::DefaultWorkOT(bo));
    bo.SetFieldValue(QStringLiteral("Classification"), TVariant(int(cls_Permanent)));
    // Last: its rule fills the code with the set's next number.
    bo.SetFieldValue(QStringLiteral("DocNoSetKey"), TVariant(THR_BOContext::DefaultDocNoSet(bo, kEmployeeDocType)));
}

// Makes two passes over the employees before they are sent: the first marks them as changed, the
// second refuses a claim code used twice by one employee. Both move the cursor, so the current row
// is noted first and restored at the end.
void TBO_HR_EMP_Rule::DoBeforeApplyUpdates(IBO& bo)
{
    TRule_BO::DoBeforeApplyUpdates(bo);
    // No working date travels with the changes: the server numbers and
    // dates by its own session's working date, never by one a client sent.

    const auto rows = bo.DataStore()->Rows();
    auto* cursor = dynamic_cast<IDataStoreController*>(&bo);
    if (!cursor)
        return;
    // Minus one stands for no current row, in which case the cursor is not put back afterwards.
    const int current = rows->Eof() ? -1 : rows->RecNo();
    // One pending change is enough to mark all the rows, not just the changed ones. Row sets
    // without a Dirty field skip this pass but still go through the claim check.
    if (rows->HasChanges() && rows->FindField(QStringLiteral("Dirty"))) {
        // The bracket makes IsUpdating true, so rules that ask EmpRuleWriting stay quiet during
        // the pass. It has to be closed on the error path too, or they would stay quiet
        // afterwards.
        bo.BeginUpdate();
        try {
            for (cursor->First(); !cursor->Eof(); cursor->Next()) {
                cursor->Edit();
                bo.SetFieldValue(QStringLiteral("Dirty"), TVariant(true));
                cursor->Post();
            }
        } catch (...) {
            bo.EndUpdate();
            throw;
        }
        bo.EndUpdate();
    }

    // Every employee's claim codes are its own once each (the current row's
    // and those of the other rows a multi-record save sends with it).
    const auto claims = bo.Find(QStringLiteral("Claim"));
    const auto claimRows = Supports<IDataStoreController>(claims);
    if (claimRows)
        for (cursor->First(); !cursor->Eof(); cursor->Next()) {
            // A fresh set for each employee: two employees may hold the same claim code, one
            // employee may not hold it twice.
            QSet<QString> seen;
            for (claimRows->First(); !claimRows->Eof(); claimRows->Next()) {
                const QString code = claims->GetFieldValue(QStringLiteral("PICode")).AsString();
                if (seen.contains(code)) {
                    // The raise skips the restoring of the row below, so the cursor stays on the
                    // employee with the duplicate, and that row is already in edit state.
                    cursor->Edit();
                    RaiseResString(rc_DuplicateClaimCodeIsNotAllowed, { code });
                }
                seen.insert(code);
            }
        }
    // Restored by position, so the bounds are tested again in case the passes left fewer rows than
    // before.
    if (current >= 0 && current < rows->RecordCount())
        rows->SetRecNo(current);
}

// Reads the first six digits as year, month and day. With 2025 as the current year, 940115 gives
// 15 January 1994, since 94 is not below 25; a number beginning 24 falls in 2024 and one beginning
// 25 in 1925. An empty number, one with other characters or an impossible day such as 990230 gives
// a null date, while one too short to hold a day raises.
TDateTime TBO_HR_EMP_Rule_NewIC::BirthDateOf(const QString& number, int currentYear)
{
    if (number.isEmpty() || !EmpAllDigits(number))
        return TDateTime();
    const int yy = EmpBirthDatePiece(number, 0);
    // Kept as the system has always read it: a two-digit year equal to this
    // year's is taken for the last century's.
    int century = currentYear / 100;
    if (yy >= currentYear % 100)
        --century;
    const int year = century * 100 + yy;
    const int month = EmpBirthDatePiece(number, 2);
    const int day = EmpBirthDatePiece(number, 4);
    // QDate knows the month lengths and leap years, so the encoding below is given real days only.
    if (!QDate::isValid(year, month, day))
        return TDateTime();
    return TDateTime::EncodeDate(year, month, day);
}

// Drops hyphens and spaces only. Letters stay in, and BirthDateOf then gives no date for such a
// number.
QString TBO_HR_EMP_Rule_NewIC::DigitsOf(const QString& number)
{
    QString digits = number;
    digits.remove(u'-').remove(u' ');
    return digits;
}

// Derives gender and birth date from the identity number. Each is written only when it can be
// read, so clearing the number or typing another kind of number leaves both fields as they were.
void TBO_HR_EMP_Rule_NewIC::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // The number as the card prints it ("940115-14-5671") reads as its digits.
    const QString number = DigitsOf(value.IsNull() ? QString() : value.AsString());
    bool ok = false;
    // The twelfth digit decides the gender, odd for M and even for F: 940115-14-5671 ends in 1 and
    // gives M. A shorter number yields an empty text here, ok stays false and Gender is not
    // touched.
    const int digit = number.mid(11, 1).toInt(&ok);
    if (ok)
        bo.SetFieldValue(QStringLiteral("Gender"), TVariant(digit % 2 != 0 ? QStringLiteral("M") : QStringLiteral("F")));
    const TDateTime dob = BirthDateOf(number, TAppClock::Today().Year());
    // Writing DOB runs its own rule, which moves RetirementDate along with it.
    if (!dob.IsNull())
        bo.SetFieldValue(QStringLiteral("DOB"), TVariant(dob));
}

// The day after the birthday on which the retirement age is reached; born on 31 December, an
// employee retires on 1 January of the next year. A birth date of 29 February gives 1 March
// whether or not the target year is a leap year.
TDateTime TBO_HR_EMP_Rule_DOB::RetirementDateOf(const TDateTime& dob)
{
    if (dob.IsNull())
        return TDateTime();
    // QDate moves a 29 February to the 28th of a year that has none.
    return TDateTime::FromDate(dob.ToDate().addYears(kEmployeeRetirementAge).addDays(1));
}

// A cleared birth date clears the retirement date too, so the pair can't drift apart. A retirement
// date typed by hand is replaced at the next change of DOB.
void TBO_HR_EMP_Rule_DOB::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    const TDateTime dob = value.IsNull() ? TDateTime() : value.AsDateTime();
    bo.SetFieldValue(QStringLiteral("RetirementDate"), dob.IsNull() ? TVariant() : TVariant(RetirementDateOf(dob)));
}

// A code typed by the user cuts the link to the number set, as the code no longer comes from it.
// Clearing the code picks the default set again, whose rule then fills in the next number.
void TBO_HR_EMP_Rule_Code::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // The number preview writes Code as well. Without this return it would clear the very set key
    // it was made from.
    if (EmpRuleWriting(bo))
        return;
    // Writing null is harmless to the code just typed, because the rule of DocNoSetKey returns
    // early on null.
    bo.SetFieldValue(QStringLiteral("DocNoSetKey"), TVariant());
    if (value.IsNull() || value.AsString().isEmpty())
        bo.SetFieldValue(QStringLiteral("DocNoSetKey"), TVariant(THR_BOContext::DefaultDocNoSet(bo, kEmployeeDocType)));
}

void TBO_HR_EMP_Rule_DocNoSetKey::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    if (value.IsNull() || value.AsInt64() == 0)
        return;
    const auto broker = BrokerOf(bo);
    // With no broker there is no session to number by, so the code stays as it is and no error is
    // raised.
    if (!broker)
        return;
    // A preview: the server takes the number when the employee is saved. It
    // is kept as the defaults are, while the set and its numbers stand still.
    const int64_t set = value.AsInt64();
    const TDateTime date = broker->GetSession()->WorkingDate();
    // The set and the date are both part of the key, so a preview for one working date is not
    // shown for another. The two table names tie the kept value to the numbering tables.
    const auto number = KeptValuesOf(bo, QStringLiteral("next number\n%1\n%2").arg(set).arg(date.IsNull() ? QString() : date.ToString()),
        { QStringLiteral("SY_DOCNO"), QStringLiteral("SY_DOCNO_DTL") }, [&](const IDBConnectionPtr& c) {
            TDocNo_NextNo next;
            next.SetDocKey(set);
            next.SetDate(date);
            // Reading without commit takes no number, so two employees being entered at once can
            // be shown the same one.
            next.SetCommit(false);
            return std::vector<TVariant> { TVariant(next.Execute(c)) };
        });
    // Quietly, so that the rule of Code does not take the preview for user input and drop the set.
    if (number)
        EmpSetQuietly(bo, QStringLiteral("Code"), number->front());
}

// Only type 1 brings EIS with it: EISType 1 and EISCategory 0. Any other type, or null, gives
// EISType 0 and EISCategory 1.
void TBO_HR_EMP_Rule_SOCSOType::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    const bool both = !value.IsNull() && value.AsInteger() == 1;
    bo.SetFieldValue(QStringLiteral("EISType"), TVariant(both ? 1 : 0));
    // The rule of EISType has already set the same value by now. The two rules use the same
    // mapping and have to be changed together.
    bo.SetFieldValue(QStringLiteral("EISCategory"), TVariant(both ? 0 : 1));
}

// Types 0, 1 and 2 pass. Null is refused first, with a message of its own, before the value is
// read as a number.
void TBO_HR_EMP_Rule_SOCSOType::DoValidate(IBO& bo, const QString& field, TVariant& value)
{
    TRule_Value::DoValidate(bo, field, value);
    if (value.IsNull())
        RaiseResString(rc_SOCSOTypeCannotLeaveBlank);
    if (value.AsInteger() > 2)
        RaiseResString(rc_SOCSOTypeIsInvalid, { value.AsInteger() });
}

// EISCategory is the reverse of EISType: 1 gives 0, anything else gives 1. It does not write back
// to SOCSOType, so the chain from there ends here.
void TBO_HR_EMP_Rule_EISType::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    const bool contributes = !value.IsNull() && value.AsInteger() == 1;
    bo.SetFieldValue(QStringLiteral("EISCategory"), TVariant(contributes ? 0 : 1));
}

void TBO_HR_EMP_Rule_EISType::DoValidate(IBO& bo, const QString& field, TVariant& value)
{
    TRule_Value::DoValidate(bo, field, value);
    if (value.IsNull())
        RaiseResString(rc_EISTypeCannotLeaveBlank);
    if (value.AsInteger() > 1)
        RaiseResString(rc_EISTypeIsInvalid, { value.AsInteger() });
}

// Null and empty text count alike as blank. The comparison is by case, so a lowercase m is refused
// and not corrected.
void TBO_HR_EMP_Rule_Gender::DoValidate(IBO& bo, const QString& field, TVariant& value)
{
    TRule_Value::DoValidate(bo, field, value);
    const QString g = value.IsNull() ? QString() : value.AsString();
    if (g.isEmpty())
        RaiseResString(rc_GenderCannotLeaveBlank);
    if (g != QLatin1String("M") && g != QLatin1String("F"))
        RaiseResString(rc_GenderIsInvalid, { g });
}

void TBO_HR_EMP_Rule_MaritalStatus::DoValidate(IBO& bo, const QString& field, TVariant& value)
{
    TRule_Value::DoValidate(bo, field, value);
    const QString s = value.IsNull() ? QString() : value.AsString();
    if (s.isEmpty())
        RaiseResString(rc_MaritalStatusCannotLeaveBlank);
    if (s != QLatin1String("S") && s != QLatin1String("M") && s != QLatin1String("D") && s != QLatin1String("W"))
        RaiseResString(rc_MaritalStatusIsInvalid, { s });
}

// Attached to all three dates, so it reads them from the record and not from the value passed in.
// An absent date is not compared, and the same day is allowed: joining and being confirmed on 1
// March passes, confirmed on 28 February raises. Confirmation and resignation are not compared
// with each other.
void TBO_HR_EMP_Rule_Date::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    const TVariant join = bo.GetFieldValue(QStringLiteral("JoinDate"));
    if (join.IsNull() || join.AsDateTime().IsNull())
        return;
    for (const char* other : { "ConfirmDate", "ResignDate" }) {
        const TVariant v = bo.GetFieldValue(QString::fromLatin1(other));
        if (!v.IsNull() && !v.AsDateTime().IsNull() && v.AsDateTime() < join.AsDateTime())
            RaiseResString(rc_JoinDateMustBeEarlierThanConfirmResignDate);
    }
}

// LeaveMY holds only along with a resignation date, so clearing the date resets it. Entering a
// date leaves it for the user to set.
void TBO_HR_EMP_Rule_ResignDate::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    if (value.IsNull() || value.AsDateTime().IsNull())
        bo.SetFieldValue(QStringLiteral("LeaveMY"), TVariant(false));
}

// Both rights follow the manager flag on each change of it. They can be set apart afterwards,
// until the flag changes again.
void TBO_HR_EMP_Rule_IsManager::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    const bool manager = !value.IsNull() && value.AsBoolean();
    bo.SetFieldValue(QStringLiteral("MgrApproval"), TVariant(manager));
    bo.SetFieldValue(QStringLiteral("MgrReview"), TVariant(manager));
}

// Splits the digits into prefix and subscriber and joins them with a hyphen; where no prefix is
// found, the subscriber part stands alone.
QString TBO_HR_EMP_Rule_Mobile::FormatDigits(const QString& digits)
{
    const TPhoneNumber phone(digits);
    if (phone.Prefix.isEmpty())
        return phone.Subscriber;
    return phone.Prefix + u'-' + phone.Subscriber;
}

// Formats a number typed as bare digits. One with a plus sign, spaces or hyphens is kept just as
// the user typed it.
void TBO_HR_EMP_Rule_Mobile::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    const QString text = value.IsNull() ? QString() : value.AsString();
    if (text.isEmpty() || EmpRuleWriting(bo) || !EmpAllDigits(text))
        return;
    // A number without a prefix can come back as bare digits, so it is the quiet write that keeps
    // this rule from running on its own result.
    EmpSetQuietly(bo, field, TVariant(FormatDigits(text)));
}

// Fits a newly set photo to the width, height and byte limits. Photos written inside an update
// bracket are stored as they come.
void TBO_HR_EMP_Rule_Photo::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    if (EmpRuleWriting(bo) || value.IsNull())
        return;
    const QByteArray bytes = value.AsBytes();
    if (bytes.isEmpty())
        return;
    // The result goes into the same field, so an ordinary write would start the rule again and
    // process the picture over and over.
    EmpSetQuietly(bo, field, TVariant(THR_Photo::OptimizeToSize(bytes, kEmployeePhotoWidth, kEmployeePhotoHeight, kEmployeePhotoBytes)));
}

void TBO_HR_EMP::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(std::make_shared<TBO_HR_EMP_Rule>());
    // A change of the employee's Code is passed to these details, whose rows are tied to their
    // employee by it.
    for (const char* detail : { "Allowance", "Deduction", "Child", "History", "Manager", "Claim" })
        rules.Add(QStringLiteral("Code"), std::make_shared<TValue_LinkField_Rule>(QString::fromLatin1(detail), QStringLiteral("Code")));
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_HR_EMP_Rule_Code>());
    rules.Add(QStringLiteral("DocNoSetKey"), std::make_shared<TBO_HR_EMP_Rule_DocNoSetKey>());
    rules.Add(QStringLiteral("Gender"), std::make_shared<TBO_HR_EMP_Rule_Gender>());
    rules.Add(QStringLiteral("DOB"), std::make_shared<TBO_HR_EMP_Rule_DOB>());
    rules.Add(QStringLiteral("IsManager"), std::make_shared<TBO_HR_EMP_Rule_IsManager>());
    // ResignDate gets this order check and, just below, its own rule for LeaveMY.
    for (const char* date : { "JoinDate", "ConfirmDate", "ResignDate" })
        rules.Add(QString::fromLatin1(date), std::make_shared<TBO_HR_EMP_Rule_Date>());
    rules.Add(QStringLiteral("ResignDate"), std::make_shared<TBO_HR_EMP_Rule_ResignDate>());
    rules.Add(QStringLiteral("MaritalStatus"), std::make_shared<TBO_HR_EMP_Rule_MaritalStatus>());
    rules.Add(QStringLiteral("Bank"), std::make_shared<TBO_Rule_Bank>());
    rules.Add(QStringLiteral("Wages"), std::make_shared<TBO_Rule_Rate>(QStringLiteral("Wages")));
    rules.Add(QStringLiteral("BonusWages"), std::make_shared<TRuleValue_ScriptName>(QStringLiteral("PR_BO_WAGES")));
    rules.Add(QStringLiteral("SOCSOType"), std::make_shared<TBO_HR_EMP_Rule_SOCSOType>());
    rules.Add(QStringLiteral("EISType"), std::make_shared<TBO_HR_EMP_Rule_EISType>());
    rules.Add(QStringLiteral("Photo"), std::make_shared<TBO_HR_EMP_Rule_Photo>());
    rules.Add(QStringLiteral("Mobile"), std::make_shared<TBO_HR_EMP_Rule_Mobile>());
    rules.Add(QStringLiteral("NewIC"), std::make_shared<TBO_HR_EMP_Rule_NewIC>());
    rules.Add(QStringLiteral("AttendanceReward"), std::make_shared<TRuleValue_ScriptName>(QStringLiteral("TA_REWARD")));
}

// --- Fixed allowances and deductions -----------------------------------------------

void TBO_HR_Contrib_MY_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    // The starting switches depend on the kind, allowance or deduction, that CreateRules gave this
    // rule.
    SetContribSwitches(bo, PayItemDefaultContrib(FKind));
}

void TBO_HR_EMP_PI_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("AutoKey"), TVariant(TAutoKey::New()));
    // A default code sets off the item-code rule, which brings in the description, rate and
    // contribution switches of the master record, so the new row may be filled in before the user
    // picks anything.
    EmpSetDefaultCode(bo, QStringLiteral("PICode"), DefaultCodeOf(bo, FMasterBinding));
    bo.SetFieldValue(QStringLiteral("WorkUnit"), TVariant(TBcd(1)));
}

// Copies the master allowance into the row. An unknown code changes nothing, so the values of the
// former code stay; a known one overwrites what the user had entered in these fields.
void TBO_HR_EMP_AL_Rule_Code::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    const TEmpMasterItem item(bo, QStringLiteral("Payroll.Allowance.OPF"), value.AsString(),
        { "Description", "AllowanceType", "Rate", "EPF", "SOCSO", "PCB", "PA", "EA", "HRDF", "OT", "EIS", "TaxCode" });
    if (!item)
        return;
    // AllowanceType is checked as it is written. A code whose master type is not general raises
    // here, before the rate and the switches are copied.
    item.CopyTo(bo, { "Description", "AllowanceType" });
    // The master keeps its rate as money; the fixed item as a decimal.
    const TVariant& rate = item["Rate"];
    // A null rate stays null and does not turn into zero.
    bo.SetFieldValue(QStringLiteral("Rate"), rate.IsNull() ? TVariant() : TVariant(rate.AsBcd()));
    item.CopyTo(bo, { "EPF", "SOCSO", "PCB", "PA", "EA", "HRDF", "OT", "EIS", "TaxCode" });
}

void TBO_HR_EMP_AL_Rule_AllowanceType::DoValidate(IBO& bo, const QString& field, TVariant& value)
{
    TRule_Value::DoValidate(bo, field, value);
    if (value.IsNull() || value.AsInteger() != at_General)
        RaiseResString(rc_OnlyGeneralAllowanceTypeAllowed);
}

// Works as the allowance rule does, but a deduction also carries DeductionAttr and has no TaxCode
// to copy.
void TBO_HR_EMP_DE_Rule_Code::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    const TEmpMasterItem item(bo, QStringLiteral("Payroll.Deduction.OPF"), value.AsString(),
        { "Description", "DeductionType", "DeductionAttr", "Rate", "EPF", "SOCSO", "PCB", "PA", "EA", "HRDF", "OT", "EIS" });
    if (!item)
        return;
    item.CopyTo(bo, { "Description", "DeductionType", "DeductionAttr" });
    const TVariant& rate = item["Rate"];
    bo.SetFieldValue(QStringLiteral("Rate"), rate.IsNull() ? TVariant() : TVariant(rate.AsBcd()));
    item.CopyTo(bo, { "EPF", "SOCSO", "PCB", "PA", "EA", "HRDF", "OT", "EIS" });
}

void TBO_HR_Contrib_MY::CreateRules(IRules& rules) { TBO::CreateRules(rules); }

void TBO_HR_EMP_PI::CreateRules(IRules& rules) { TBO_HR_Contrib_MY::CreateRules(rules); }

namespace {
// The rules a fixed allowance and a fixed deduction share after their own
// item-code rules.
void EmpAddFixedItemRules(IRules& rules)
{
    rules.Add(QStringLiteral("WorkUnit"), std::make_shared<TBO_Rule_WorkUnit>());
    rules.Add(QStringLiteral("Rate"), std::make_shared<TBO_Rule_Rate>(QStringLiteral("Rate")));
}

// The pair rule sits on both PCB and PA, each told the name of the other, so it takes effect
// whichever of the two is changed.
void EmpAddContribAttrRules(IRules& rules)
{
    rules.Add(QStringLiteral("ContribAttr"), std::make_shared<TBO_Rule_DisableEdit_ContribAttr>());
    rules.Add(QStringLiteral("PCB"), std::make_shared<TBO_Rule_PC_PA>(QStringLiteral("PA")));
    rules.Add(QStringLiteral("PA"), std::make_shared<TBO_Rule_PC_PA>(QStringLiteral("PCB")));
}

// The detail's side of the link, comparing its Code with that of Main. Each call makes a new rule
// object, so no two details share one.
TRule_BOPtr EmpLinkRule() { return std::make_shared<TBO_LinkField_Rule>(QStringLiteral("Main"), QStringLiteral("Code"), QStringLiteral("Code")); }
} // namespace

void TBO_HR_EMP_AL::CreateRules(IRules& rules)
{
    TBO_HR_EMP_PI::CreateRules(rules);
    rules.Add(std::make_shared<TBO_HR_Contrib_MY_Rule>(TPayItemKind::Allowance));
    rules.Add(std::make_shared<TBO_HR_EMP_AL_Rule>());
    rules.Add(EmpLinkRule());
    rules.Add(QStringLiteral("PICode"), std::make_shared<TBO_HR_EMP_AL_Rule_Code>());
    rules.Add(QStringLiteral("AllowanceType"), std::make_shared<TBO_HR_EMP_AL_Rule_AllowanceType>());
    EmpAddFixedItemRules(rules);
    rules.Add(QStringLiteral("TaxCode"), std::make_shared<TBO_Allowance_Rule_TaxCode>());
    EmpAddContribAttrRules(rules);
}

void TBO_HR_EMP_DE::CreateRules(IRules& rules)
{
    TBO_HR_EMP_PI::CreateRules(rules);
    rules.Add(std::make_shared<TBO_HR_Contrib_MY_Rule>(TPayItemKind::Deduction));
    rules.Add(std::make_shared<TBO_HR_EMP_DE_Rule>());
    rules.Add(EmpLinkRule());
    rules.Add(QStringLiteral("PICode"), std::make_shared<TBO_HR_EMP_DE_Rule_Code>());
    rules.Add(QStringLiteral("DeductionType"), std::make_shared<TBO_Deduction_Rule_DeductionType>());
    EmpAddFixedItemRules(rules);
    EmpAddContribAttrRules(rules);
}

// --- Benefits in kind ------------------------------------------------------------

namespace {
// The item of this year's benefit list with the id (first match).
IXMLTaxitemTypePtr EmpTaxBenefit(const QString& id)
{
    // The list goes by the clock's year, so a code stored in an earlier year may find no item now.
    // Callers have to handle the null result.
    const auto items = TMY_Payroll_TaxItem::GetTaxBenefitXML(TAppClock::Today().Year());
    for (int i = 0; i < items->Count(); ++i)
        if (const auto item = items->Get_Taxitem(i); item->Get_Id() == id)
            return item;
    return nullptr;
}
} // namespace

void TBO_HR_EMP_TB_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("AutoKey"), TVariant(TAutoKey::New()));
    // Writing the code also fills Description through the rule of PICode.
    bo.SetFieldValue(QStringLiteral("PICode"), TVariant(QStringLiteral("TB.1000")));
    bo.SetFieldValue(QStringLiteral("Amount"), TVariant(Currency()));
    bo.SetFieldValue(QStringLiteral("PCB"), TVariant(true));
}

// An unknown code empties the description, unlike the allowance and deduction rules, which leave
// the row alone.
void TBO_HR_EMP_TB_Rule_PICode::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    const auto item = EmpTaxBenefit(value.AsString());
    bo.SetFieldValue(QStringLiteral("Description"), TVariant(item ? item->Get_Text() : QString()));
}

// Shows the alias in place of the stored code and falls back to the code itself when this year's
// list lacks it. The stored value does not change.
void TBO_HR_EMP_TB_Rule_PICode::DoGetDisplayText(IBO& bo, const QString& field, QString& text)
{
    TRule_Value::DoGetDisplayText(bo, field, text);
    const QString code = bo.GetFieldValue(field).AsString();
    const auto item = EmpTaxBenefit(code);
    text = item ? item->Get_Alias() : code;
}

void TBO_HR_EMP_TB::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(std::make_shared<TBO_HR_EMP_TB_Rule>());
    rules.Add(EmpLinkRule());
    rules.Add(QStringLiteral("PICode"), std::make_shared<TBO_HR_EMP_TB_Rule_PICode>());
    rules.Add(QStringLiteral("ContribAttr"), std::make_shared<TBO_Rule_DisableEdit_ContribAttr>());
}

// --- Children ------------------------------------------------------------------

void TBO_HR_EMP_Child_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("AutoKey"), TVariant(TAutoKey::New()));
    // The new row is already among the rows: the third child is "Child 3".
    const int place = bo.DataStore()->Rows()->RecordCount();
    bo.SetFieldValue(QStringLiteral("Name"), TVariant(QStringLiteral("Child %1").arg(place)));
    // The working day is only a placeholder for the user to replace, but the row needs some date,
    // since DOB refuses to be empty.
    bo.SetFieldValue(QStringLiteral("DOB"), TVariant(WorkingDayOf(bo)));
    bo.SetFieldValue(QStringLiteral("Rate"), TVariant(Currency::FromUnits(1)));
    bo.SetFieldValue(QStringLiteral("TaxCode"), TVariant(QStringLiteral("TC.1000")));
}

void TBO_HR_EMP_Child_Rule_DOB::DoValidate(IBO& bo, const QString& field, TVariant& value)
{
    TRule_Value::DoValidate(bo, field, value);
    if (value.IsNull() || value.AsDateTime().IsNull())
        RaiseResString(rc_DOBCannotBeEmpty);
}

// The text is worked out at each display from the row's birth date, tax code and rate, and not
// from the field's own value. The array holds this one child, so a row shows its own units and not
// the family's total. The clock's year sets which rules apply.
void TBO_HR_EMP_Child_Rule_NumOfChildren::DoGetDisplayText(IBO& bo, const QString& field, QString& text)
{
    TRule_Value::DoGetDisplayText(bo, field, text);
    const TChildArray one { TChild::New(bo.GetFieldValue(QStringLiteral("DOB")).AsDateTime(), bo.GetFieldValue(QStringLiteral("TaxCode")).AsString(),
        bo.GetFieldValue(QStringLiteral("Rate")).AsCurrency(), 0) };
    text = TTaxCategoryResolver(TAppClock::Today().Year()).ChildUnits(one).ToString();
}

void TBO_HR_EMP_Child::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(std::make_shared<TBO_HR_EMP_Child_Rule>());
    rules.Add(EmpLinkRule());
    rules.Add(QStringLiteral("DOB"), std::make_shared<TBO_HR_EMP_Child_Rule_DOB>());
    rules.Add(QStringLiteral("NumOfChildren"), std::make_shared<TBO_HR_EMP_Child_Rule_NumOfChildren>());
}

// --- Claim limits ------------------------------------------------------------------

void TBO_HR_EMP_Claim_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("AutoKey"), TVariant(TAutoKey::New()));
    EmpSetDefaultCode(bo, QStringLiteral("PICode"), DefaultCodeOf(bo, QStringLiteral("Payroll.Claim.OPF")));
}

// Takes the description and limits of the master claim; an unknown code leaves the row as it was.
void TBO_HR_EMP_Claim_Rule_PICode::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    const TEmpMasterItem item(bo, QStringLiteral("Payroll.Claim.OPF"), value.AsString(), { "Description", "YearlyLimit", "MonthlyLimit" });
    if (!item)
        return;
    item.CopyTo(bo, { "Description" });
    for (const char* limit : { "YearlyLimit", "MonthlyLimit" })
        if (!item[limit].IsNull())
            item.CopyTo(bo, { limit });
}

// Null means no limit, whereas zero is a real limit and is shown as a number.
void TBO_HR_EMP_Claim_Rule_Limit::DoGetDisplayText(IBO& bo, const QString& field, QString& text)
{
    TRule_Value::DoGetDisplayText(bo, field, text);
    if (bo.IsNull(field))
        text = LoadResString(rc_UnlimitedAmount);
}

void TBO_HR_EMP_Claim::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(std::make_shared<TBO_HR_EMP_Claim_Rule>());
    rules.Add(EmpLinkRule());
    rules.Add(QStringLiteral("PICode"), std::make_shared<TBO_HR_EMP_Claim_Rule_PICode>());
    rules.Add(QStringLiteral("YearlyLimit"), std::make_shared<TBO_HR_EMP_Claim_Rule_YearlyLimit>());
    rules.Add(QStringLiteral("MonthlyLimit"), std::make_shared<TBO_HR_EMP_Claim_Rule_MonthlyLimit>());
}

// --- History and managers ---------------------------------------------------------

void TBO_HR_EMP_History_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("AutoKey"), TVariant(TAutoKey::New()));
    // Taken from the clock and not from the session's working date, which a new child row uses.
    bo.SetFieldValue(QStringLiteral("PostDate"), TVariant(TAppClock::Today()));
    EmpSetDefaultCode(bo, QStringLiteral("HistoryType"), TBO_HR_Default::NewHistoryType(Self<IBO>(&bo)));
}

void TBO_HR_EMP_History::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(std::make_shared<TBO_HR_EMP_History_Rule>());
    rules.Add(EmpLinkRule());
}

void TBO_HR_EMP_Detail_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("AutoKey"), TVariant(TAutoKey::New()));
}

// A manager row with no branch or department covers all of them. The words are for display only
// and the field stays empty; FBranch picks which of the two texts is shown.
void TBO_HR_EMP_Manager_Rule_Scope::DoGetDisplayText(IBO& bo, const QString& field, QString& text)
{
    TRule_Value::DoGetDisplayText(bo, field, text);
    if (bo.GetFieldValue(field).AsString().isEmpty())
        text = LoadResString(FBranch ? rc_AllBranches : rc_AllDepartments);
}

void TBO_HR_EMP_Manager::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(std::make_shared<TBO_HR_EMP_Manager_Rule>());
    rules.Add(EmpLinkRule());
    rules.Add(QStringLiteral("Branch"), std::make_shared<TBO_HR_EMP_Manager_Rule_Branch>());
    rules.Add(QStringLiteral("Department"), std::make_shared<TBO_HR_EMP_Manager_Rule_Department>());
}
