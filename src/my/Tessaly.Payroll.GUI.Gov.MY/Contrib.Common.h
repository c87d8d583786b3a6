#pragma once
// What the bank files of the EPF, SOCSO and EIS families have in common:
// AmBank's table of bank codes and its AutoPay record, the records of the
// UOB, OCBC and AmBank Net Payroll layouts that the SOCSO and EIS files
// share, RHB BulkPay's quoting and hash, and a few readings of stored values.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>

#include "Currency.h"
#include "DateTime.h"
#include "ResourceString.h"

namespace ContribCommon {

// ---- Readings of stored values ----

// The text before the first blank (a company's first word); the whole text
// when it has no blank.
QString FirstWord(const QString& text);
// A number kept as digits (a member or employer number) read as a 64-bit
// integer: 0 when there are no digits. More digits than the field's width,
// leading zeros aside, refuse the field as too wide.
int64_t NumberOfDigits(const QString& digits, int width, const QString& field);
// A state code typed as a whole number ("10"); an empty or other text raises
// EConvertError, which ends the run: the bank would misroute the payment.
int StateCodeNumber(const QString& stateCode);
// Whether a date lies within the month: from the start of its first day to
// the end of its last day. No date (0) never does.
bool WithinMonth(TDateTime date, int year, int month);

// A sum of member numbers: 64-bit numbers whose sum may need more.
class TNumberSum {
public:
    void Add(int64_t value) { FSum += value; }
    // "%.Nd" of the sum; refused as too wide when it needs more digits.
    QString ZeroFilled(int width, const QString& field) const;

private:
    __int128 FSum = 0;
};

// ---- The employee's identity ----

// The identity a record carries where its layout asks for one number that
// identifies the person: the identity card's digits, else the old card's
// letters and digits, else the passport's (a foreign worker's identity).
QString PersonIdentity(const QString& newIC, const QString& oldIC, const QString& passport);
// The same where the layout falls back to the SOCSO number before the
// passport: the card's digits, else the SOCSO number's letters and digits,
// else the passport's.
QString StaffIdentity(const QString& newIC, const QString& socsoNo, const QString& passport);
// What an agency's record lacks when none of the person's numbers is there:
// the warning of Export.Checks.h, or nothing.
QStringList IdentityLacks(const QString& newIC, const QString& oldIC, const QString& passport);

// ---- AmBank AutoPay ----

enum class TAmBankBank { Found, Blank, NotFound };

// AmBank's short code of a member's bank (exact, case-sensitive match of the
// six-letter code). A member without bank or account is Blank.
TAmBankBank AmBankBankCode(const QString& bank, const QString& bankAccNo, QString& code);
// The message of a member AutoPay cannot pay ("[%s]: Bank code not found").
const TResStr& AmBankFailure(TAmBankBank result);

// One AutoPay record (144 characters): a zero-amount record or an amount
// record, as each family's layout fills it.
struct TAmBankAutoPayRecord {
    QString Type;          // "S", "E", "C", "I"
    QString BankCode;      // AmBank's short code
    QString BankAccNo;
    TDateTime Date;
    QString Reference;     // positions 32-50
    QString Code;
    QString Name;
    QString IdentityType;  // one character or empty
    QString Identity;
    QString Nationality;
    QString MaritalStatus;
    bool HasAmounts = false; // else twenty zeros
    Currency Employee;
    Currency Employer;
    QString EmployeeField; // the amounts as the refusal names them
    QString EmployerField;

    QString Text() const;
};

// ---- RHB BulkPay ----

// The text as is, or, when it holds a comma, in double quotes with every
// double quote doubled.
QString GetString(const QString& text);
// The last four characters of the text read as a whole number (the whole
// text when it is shorter; 0 when they are not a number), times the amount.
Currency CalculateHash(const QString& text, Currency amount);

// ---- Layouts the SOCSO and EIS files share ----

// AmBank e-AmPayDay Net Payroll: one 92-character record per employee.
QString NetPayrollRecord(const QString& employer, const QString& identity, const QString& socsoNo, int month, int year,
    const QString& name, Currency amount, const QString& amountField);

// OCBC: records of 480 characters. The header names the schedule's kind
// ("8A" or "01") and whether it is a test file.
QString OCBCHeader(int tapeID, const QString& bankAccNo, const QString& companyName, TDateTime valueDate, int month,
    int year, const QString& testFlag, const QString& kind, const QString& employer);
QString OCBCDetail(const QString& identity, const QString& name, Currency amount, const QString& amountField);
// The total in 14 digits of sen: the sum of the details' amounts as written
// (ExportText::TWrittenTotal of WrittenSen).
QString OCBCTrailer(int count, Currency total);

// UOB: a 55-character header of the batch and 243-character details; n is
// the detail's 1-based position in the file.
QString UOBHeader(TDateTime valueDate, int batchNo, Currency total, int count, const QString& totalField);
QString UOBDetail(TDateTime valueDate, int batchNo, int n, const QString& employer, const QString& registration,
    const QString& identity, const QString& name, int month, int year, Currency amount, const QString& amountField);

} // namespace ContribCommon
