/*
 * Splits the credits of one payroll document by bank and writes each group in its own layout:
 * comma-separated lines for MHCBMY, ";"-delimited records for the other banks. Execute collects
 * pointers to the details and hands each list to its writer, which keeps its own log, refuses
 * negative amounts itself and reports against the size of its own list. Both writers run even when
 * a list is empty. The interbank writer also needs a routing entry for the bank, while the
 * in-house one looks up no code.
 */
#include "Bank.Giro.MHCBMY.h"

#include "Bank.Giro.Common.h"
#include "Export.Clock.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace Bank_Giro {

namespace {

struct TBankRouting {
    QString RoutingNo;
    QString Abbreviation;
};

// Spreads the rows below into one entry per bank code, so that PHBMMY and AIBBMY both lead to the
// AFFIN entry. MHCBMY has no row because its credits go to the in-house file. A bank without an
// entry is refused in WriteIBG.
const QHash<QString, TBankRouting>& Routing()
{
    static const QHash<QString, TBankRouting> t = [] {
        // The rows name the abbreviation first and the routing number second, while TBankRouting
        // holds them the other way round. Both are plain strings, so the compiler would not notice
        // a swap; the insert below puts them in the struct's order.
        const struct {
            std::initializer_list<const char*> Codes;
            const char* Abbreviation;
            const char* RoutingNo;
        } rows[] = {
            {{"PHBMMY", "AIBBMY"}, "AFFIN", "10000232"}, {{"RJHIMY"}, "ARBIC", "10000350"},
            {{"MFBBMY", "ALSRMY"}, "ALLIANCE", "10000212"}, {{"ARBKMY", "AISLMY"}, "AMBANK", "10000208"},
            {{"BNPAMY"}, "BNP", "10000263"}, {{"BIMBMY"}, "BIM", "10000245"}, {{"BKRMMY"}, "BKRM", "10001602"},
            {{"BMMBMY"}, "MUAMALAT", "10000341"}, {{"BOFAMY"}, "BOA", "10000207"}, {{"BKCHMY"}, "BOC", "10000242"},
            {{"BOTKMY"}, "BTMU", "10000210"}, {{"AGOBMY"}, "AGROBANK", "10003306"}, {{"BSNAMY"}, "BSN", "10001601"},
            {{"CIBBMY", "CTBBMY"}, "CIMB", "10000205"}, {{"CITIMY"}, "CITI", "10000217"},
            {{"DEUTMY"}, "DEUTSCHE", "10000219"}, {{"HLBBMY", "HLIBMY"}, "HONGLEONG", "10000224"},
            {{"HBMBMY", "HMABMY"}, "HSBC", "10000222"}, {{"ICBKMY"}, "ICBC", "10000259"}, {{"CHASMY"}, "JPMC", "10000215"},
            {{"KFHOMY"}, "KUWAIT", "10000346"}, {{"MBBEMY", "MBISMY"}, "MAYBANK", "10000227"},
            {{"OCBCMY", "OABBMY"}, "OCBC", "10000229"}, {{"PBBEMY", "PIBEMY"}, "PUBLICBANK", "10000233"},
            {{"RHBBMY", "RHBAMY"}, "RHB", "10000218"}, {{"SCBLMY", "SCSRMY"}, "SCB", "10000214"},
            {{"SMBCMY"}, "SMBC", "10000262"}, {{"UOVBMY"}, "UOB", "10000226"},
        };
        QHash<QString, TBankRouting> r;
        for (const auto& row : rows)
            for (const char* code : row.Codes)
                r.insert(QString::fromLatin1(code), {QString::fromLatin1(row.RoutingNo), QString::fromLatin1(row.Abbreviation)});
        return r;
    }();
    return t;
}

// The set leaves out ";", the delimiter of the interbank file, so text cleaned here can go into a
// record without quoting. Adding ";" to it would shift the fields after it.
QString Ibg(const QString& text)
{
    return KeepOnly(text, u" (),+-.0123456789:ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
}

// Wider than the interbank set by the apostrophe, "/" and "?".
QString InHouse(const QString& text)
{
    return KeepOnly(text, u" '()+,-./0123456789:?ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
}

// Each field is followed by the delimiter, the last one too: the fields "A" and "x" give "A;x;"
// and a line break.
QString Record(QChar delimiter, std::initializer_list<QString> fields)
{
    QString r;
    for (const QString& f : fields)
        r += f + delimiter;
    return r + kLineBreak;
}

TExportFile WriteInHouse(const TGiroFormat& doc, const std::vector<const TGiroFormat_Detail*>& credits)
{
    const TGiroFormat_Header& h = doc.Header();
    TGiroLog log;
    log.Line(LoadResString(rc_CreateInHouseFile));
    QString company;
    log.File([&] { company = AccountDigits(h.AccNo, 10, QStringLiteral("Company account number")); });
    const QString valueDate = DateDigits(h.ValueDate, u"yyyymmdd");
    QString text;
    for (const TGiroFormat_Detail* d : credits) {
        // Only amounts below zero are refused here; a zero amount is written.
        if (d->Amount.Sign() < 0) {
            log.Failed(rc_Employee_Failed_NetPayLessThan0, d->AccName);
            continue;
        }
        log.Detail(d->AccName, [&] {
            // Its character set keeps the comma: a field that holds one is
            // quoted.
            TDelimitedRecord r(u',', 103);
            // Field numbers count from 1, and those not set here stay empty. Names and references
            // are cut to their width before they are quoted, so the cut can't take away a closing
            // quote; a 64-character name with a comma takes 66 characters in the file.
            r.SetRaw(1, QStringLiteral("69001000"))
                .SetRaw(2, QStringLiteral("INHOUSE"))
                .SetRaw(4, company)
                .SetRaw(5, QStringLiteral("MYR"))
                .SetRaw(6, TwoDecimals(d->Amount))
                .SetRaw(7, valueDate)
                .SetRaw(32, AccountDigits(d->AccNo, 10, QStringLiteral("Account number")))
                .SetRaw(34, QuotedIfComma(InHouse(d->AccName).left(64)))
                .SetRaw(69, QuotedIfComma(InHouse(h.PayerReference).left(35)))
                .SetRaw(70, QuotedIfComma(InHouse(h.OtherPaymentDetails).left(35)));
            text += r.Text() + kLineBreak;
        });
    }
    const QString fileName = QStringLiteral("MHCBMY_INHOUSE_%1.CSV").arg(TimeStampDigits(TExportClock::Now()));
    return log.Finish(fileName, ToAnsi(text), int(credits.size()));
}

TExportFile WriteIBG(const TGiroFormat& doc, const std::vector<const TGiroFormat_Detail*>& credits)
{
    const TGiroFormat_Header& h = doc.Header();
    // Read once, so the H records of all credits and the file name carry the same moment even when
    // the run crosses a second or midnight.
    const TDateTime now = TExportClock::Now();
    TGiroLog log;
    log.Line(LoadResString(rc_CreateIBGFile));
    QString company;
    log.File([&] { company = AccountDigits(h.AccNo, 17, QStringLiteral("Company account number")); });
    const QString accName = Ibg(h.AccName);
    const QString payerRef = Ibg(h.PayerReference);
    const QString otherDetails = Ibg(h.OtherPaymentDetails);
    // The one record that belongs to the whole file; it must come before the records of the
    // credits.
    QString text = Record(u';', {QStringLiteral("F"), PadRight(payerRef, 20), PadRight(otherDetails, 20)});
    for (const TGiroFormat_Detail* d : credits) {
        const auto routing = Routing().constFind(d->Bank);
        // This test must come before the routing is used in the lambda, since the end iterator has
        // no entry behind it.
        if (routing == Routing().cend()) {
            log.Failed(rc_Employee_Failed_IBGBankCodeNotFound, d->AccName);
            continue;
        }
        if (d->Amount.Sign() < 0) {
            log.Failed(rc_Employee_Failed_NetPayLessThan0, d->AccName);
            continue;
        }
        log.Detail(d->AccName, [&] {
            const QString routingNo = PadRight(Digits(routing->RoutingNo), 8);
            // An amount wider than its field is refused, never cut to its
            // last characters.
            const QString amount = TwoDecimalsIn(d->Amount, 11, QStringLiteral("Amount")).rightJustified(11, u' ');
            // The identity is one block of 60 characters with a fixed place for each kind: the new
            // IC in 1 to 12, the old IC in 13 to 20 and the passport in 41 to 60. The blanks
            // around each part keep it in its place. Only the first kind present is written, in
            // that order.
            QString identity;
            if (IsPresent(d->NewIC))
                identity = PadRight(Digits(d->NewIC), 12) + Blanks(48);
            else if (IsPresent(d->OldIC))
                identity = Blanks(12) + PadRight(UpperAlnum(d->OldIC), 8) + Blanks(40);
            else if (IsPresent(d->Passport))
                identity = Blanks(40) + PadRight(UpperAlnum(d->Passport), 20);
            const QString account = PadRight(AccountDigits(d->AccNo, 17, QStringLiteral("Account number")), 17);
            // Five records per credit: H, T and three A records, the last with the identity or,
            // without one, just "A;". They are joined in one expression, so a field that throws
            // leaves no part of the credit in the text. The routing number in H and T comes from
            // the same variable and must stay equal.
            text += Record(u';', {QStringLiteral("H"), DateDigits(h.ValueDate, u"yymmdd"), DateDigits(now, u"yymmdd"),
                        now.ToDateTime().toString(QStringLiteral("HHmmss")), Digits(h.OriginationPointID).left(10),
                        accName.left(16), company, routingNo, routing->Abbreviation.left(18)})
                + Record(u';', {QStringLiteral("T"), QStringLiteral("22"), routingNo, account, QStringLiteral(" "),
                    PadRight(Ibg(d->AccName), 16), amount, QStringLiteral("10"), QStringLiteral(" 5")})
                + Record(u';', {QStringLiteral("A"), accName.left(80)})
                + Record(u';', {QStringLiteral("A"), PadRight(otherDetails, 20) + payerRef.left(20)})
                + (identity.isEmpty() ? Record(u';', {QStringLiteral("A")}) : Record(u';', {QStringLiteral("A"), identity}));
        });
    }
    const QString fileName = QStringLiteral("MHCBMY_IBG_%1.txt").arg(TimeStampDigits(now));
    return log.Finish(fileName, ToAnsi(text), int(credits.size()));
}

} // namespace

std::vector<TExportFile> TExport_MHCBMY_Mizuho::Execute()
{
    // The lists point at the document's own details, which must stay in place until both writers
    // are done. The order of the details is kept within each list.
    std::vector<const TGiroFormat_Detail*> inHouse;
    std::vector<const TGiroFormat_Detail*> ibg;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        (d.Bank == u"MHCBMY" ? inHouse : ibg).push_back(&d);
    }
    return {WriteInHouse(FDocument, inHouse), WriteIBG(FDocument, ibg)};
}

} // namespace Bank_Giro
