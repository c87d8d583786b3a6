/*
 * Turns the inserted pay-run record into one TPayRunRequest value. ReadPayRunRequest goes through
 * small typed readers, which all fetch a field through PayRunRequestValue and settle what a null
 * means for their type. The code lists arrive as blobs and pass through PayRunRequestList, which
 * is also open to other callers.
 */
#include "Payroll.PayRun.Request.h"

#include "DataSnap.Delta.h"

QStringList PayRunRequestList(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Splitting an empty text would give one empty code, so an empty blob, or one holding a
    // byte-order mark alone, returns no entries here.
    if (text.isEmpty())
        return {};
    // Line ends are made alike before the last one is cut; otherwise "A\r\n" would leave the code
    // "A\r".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(u'\n'))
        text.chop(1);
    // Blank lines inside the list stay as empty entries and codes are not trimmed:
    // "A\r\n\r\nB\r\n" gives "A", "" and "B".
    return text.split(u'\n');
}

namespace {

TVariant PayRunRequestValue(const TDSPDelta& delta, const char* field)
{
    return delta.Value(QLatin1String(field));
}

bool PayRunRequestFlag(const TDSPDelta& delta, const char* field)
{
    const TVariant v = PayRunRequestValue(delta, field);
    // Null is tested before the conversion, so a field left empty reads as off.
    return !v.IsNull() && v.AsBoolean();
}

int PayRunRequestInt(const TDSPDelta& delta, const char* field)
{
    const TVariant v = PayRunRequestValue(delta, field);
    return v.IsNull() ? 0 : v.AsInteger();
}

QString PayRunRequestText(const TDSPDelta& delta, const char* field)
{
    return PayRunRequestValue(delta, field).AsString();
}

TDateTime PayRunRequestDate(const TDSPDelta& delta, const char* field)
{
    return PayRunRequestValue(delta, field).AsDateTime();
}

QStringList PayRunRequestCodes(const TDSPDelta& delta, const char* field)
{
    return PayRunRequestList(PayRunRequestValue(delta, field).AsBytes());
}

} // namespace

TPayRunRequest ReadPayRunRequest(const TDSPDelta& d)
{
    // Starts from the struct's defaults. PRKey is the one member set under a condition, so it
    // stays without a value when no key was sent.
    TPayRunRequest r;
    r.Year = PayRunRequestInt(d, "PayrollYear");
    r.Month = PayRunRequestInt(d, "PayrollMonth");
    // A key names a run only when the client set one.
    if (d.IsAssigned(QStringLiteral("PRKey")) && !d.NewValue(QStringLiteral("PRKey")).IsNull())
        r.PRKey = d.NewValue(QStringLiteral("PRKey")).AsInt64();
    r.Frequency = PayRunRequestText(d, "FreqCode");
    r.Seq = PayRunRequestInt(d, "FreqSeq");
    r.ProcessDate = PayRunRequestDate(d, "FreqProcessDate");
    r.CalcDateFrom = PayRunRequestDate(d, "FreqCalcDateFrom");
    r.CalcDateTo = PayRunRequestDate(d, "FreqCalcDateTo");
    r.DayFrom = PayRunRequestInt(d, "FreqDayFrom");
    r.DayTo = PayRunRequestInt(d, "FreqDayTo");
    r.CutOffDay = PayRunRequestInt(d, "CutOffDay");
    r.IsMonthEnd = PayRunRequestFlag(d, "FreqIsMonthEnd");
    const TVariant utd = PayRunRequestValue(d, "FreqUTDContrib");
    r.UTDContrib = utd.IsNull() ? Currency() : utd.AsCurrency();
    r.Employees = PayRunRequestCodes(d, "EmployeeList");
    r.Allowances = PayRunRequestCodes(d, "FreqAllowanceList");
    r.Deductions = PayRunRequestCodes(d, "FreqDeductionList");
    r.FixedAllowances = PayRunRequestCodes(d, "FreqFixedAllowanceList");
    r.FixedDeductions = PayRunRequestCodes(d, "FreqFixedDeductionList");
    // Each table entry pairs a field name with a pointer to a member of the switches, so a switch
    // added to that table is read here without a new line.
    for (const TPayRunSwitch& s : PayRunSwitches)
        r.Switches.*s.Member = PayRunRequestFlag(d, s.Field);
    r.EPFOption = PayRunRequestInt(d, "FreqEPFOption");
    r.Attr = PayRunRequestInt(d, "Attr");
    r.Claims = PayRunRequestValue(d, "FreqClaimTrans").AsBytes();
    r.AutoCalc = PayRunRequestFlag(d, "AutoCalc");
    r.CalcAutoIfHasPending = PayRunRequestFlag(d, "CalcAuto_IfHasPending");
    r.AppendPendingTrans = PayRunRequestFlag(d, "AppendPendingTrans");
    r.Description1 = PayRunRequestText(d, "Description1");
    r.Description2 = PayRunRequestText(d, "Description2");
    r.Ref1 = PayRunRequestText(d, "Ref1");
    r.Ref2 = PayRunRequestText(d, "Ref2");
    return r;
}
