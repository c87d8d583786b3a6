/*
 * Builds three text files from one Lampiran 2 document: employees, payroll rows and chart of pay
 * items. Write checks the header and then calls Execute, which derives the employer part of the
 * file names and has each file's text built in memory. Every text starts with the same kind of
 * opening, whose record count comes from the list that the file then loops over. Payroll cells all
 * pass through PayrollValue, where the row's kind decides the form.
 */
#include "Tax.Lampiran2.LHDN.h"

#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Payroll.ResStr.Trans.h"
#include "Tax.Common.h"

using namespace ExportText;

namespace Lampiran2 {

namespace {

const QChar kBar(u'|');

// A header line: the label cut and filled to 16 characters, ":", the value.
QString HeaderLine(const char* label, const QString& value)
{
    // The padding lines up the colons: "NAMA SYARIKAT" has 13 characters and gets three blanks
    // before its ":".
    return PadRight(QString::fromLatin1(label), 16) + u':' + DelimitedText(value, kBar) + kLineBreak;
}

// The three header lines and the title line every file opens with.
QString Opening(const TLampiran2_Header& h, int records, std::initializer_list<const char*> titles)
{
    QString text = HeaderLine("NAMA SYARIKAT", UpperCase(h.CompanyName)) + HeaderLine("TAHUN SARAAN", QString::number(h.Year))
        + HeaderLine("BILANGAN REKOD", QString::number(records));
    QStringList names;
    for (const char* t : titles)
        names.append(QString::fromLatin1(t));
    return text + names.join(kBar) + kLineBreak;
}

// A date or nothing (null, or no date).
QString Date(const TVariant& value, QStringView pattern)
{
    // Null is tested first, so the value is read as a date only when it holds something.
    return value.IsNull() ? QString() : DateDigitsOrEmpty(value.AsDateTime(), pattern);
}

QString Religion(const QString& code)
{
    if (code == u"I")
        return QStringLiteral("ISLAM");
    if (code == u"B")
        return QStringLiteral("BUDDHA");
    if (code == u"H")
        return QStringLiteral("HINDU");
    if (code == u"C")
        return QStringLiteral("KRISTIAN");
    if (code == u"O")
        return QStringLiteral("LAIN-LAIN");
    // A code outside the five, an empty one included, leaves the field empty.
    return QString();
}

QString CountOrEmpty(int n)
{
    return n == 0 ? QString() : QString::number(n);
}

// The STD calculators by their index (row kind 111).
const char* const kCalculators[] = { "", "Schedule Table & Formula", "Formula Calculation", "Computerized Calculation",
    "Returning Expert Program (REP)", "Knowledge Worker (IRDA)", "Position of C-Suite" };

QString MasterFile(const TLampiran2& l)
{
    // The titles stand in the order of the fields set below, 16 of each; a column added or moved
    // must change in both places.
    QString text = Opening(l.Header(), l.EmployeeCount(),
        { "NO PEKERJA", "NAMA", "NO KP/PASSPORT", "AGAMA", "TARIKH LAHIR", "JABATAN", "TARIKH MULA KERJA",
            "TARIKH PEMBERHENTIAN PEKERJA", "TARAF PERKAHWINAN", "NAMA PASANGAN", "NO KP PASANGAN",
            "STATUS BEKERJA PASANGAN", "BIL ANAK BAWAH 18 TAHUN",
            "BIL ANAK ATAS 18 TAHUN DAN BELAJAR PERINGKAT DIPLOMA KEATAS DALAM ATAU LUAR NEGARA",
            "BIL ANAK KURANG UPAYA",
            "BIL ANAK KURANG UPAYA DAN BELAJAR DI PERINGKAT DIPLOMA KEATAS DALAM DAN LUAR NEGARA" });
    for (int i = 0; i < l.EmployeeCount(); ++i) {
        const TLampiran2_Employee& e = l.Employees(i);
        TDelimitedRecord r(kBar, 16);
        r.Set(1, UpperCase(e.Code))
            .Set(2, UpperCase(e.Name))
            .Set(3, UpperAlnum(e.ICNo))
            .Set(4, Religion(e.Religion))
            .Set(5, Date(e.DOB, u"dd/mm/yyyy"))
            .Set(6, UpperCase(e.Department))
            .Set(7, Date(e.JoinDate, u"dd/mm/yyyy"))
            .Set(8, Date(e.ResignDate, u"dd/mmm/yyyy"))
            .Set(9, UpperCase(e.MaritalStatus))
            .Set(10, UpperCase(e.SpouseName))
            .Set(11, UpperAlnum(e.SpouseICNo))
            .Set(12, e.SpouseWorking ? QStringLiteral("Y") : QStringLiteral("T"))
            .Set(13, CountOrEmpty(e.TC_1000))
            .Set(14, CountOrEmpty(e.TC_2000_2500))
            .Set(15, CountOrEmpty(e.TC_3000))
            .Set(16, CountOrEmpty(e.TC_3500));
        // Separated leaves no bar after field 16, unlike the payroll rows, which keep theirs.
        text += TaxCommon::Separated(r) + kLineBreak;
    }
    return text;
}

QString PayrollFile(const TLampiran2& l)
{
    QString text = Opening(l.Header(), l.PayrollCount(),
        { "KOD PEKERJA", "KOD TRANSAKSI", "KETERANGAN TRANSAKSI", "JAN", "FEB", "MAC", "APR", "MEI", "JUN", "JUL",
            "OGOS", "SEP", "OKT", "NOV", "DIS", "JUMLAH" });
    for (int i = 0; i < l.PayrollCount(); ++i) {
        const TLampiran2_Payroll& p = l.Payrolls(i);
        // Rows of the kinds above 100 are facts, not amounts: no total.
        const bool total = p.PISeq <= 100;
        // A row of facts has no field 16, but Text keeps the bar after the last field, so such a
        // row ends with a bar after December.
        TDelimitedRecord r(kBar, total ? 16 : 15);
        r.Set(1, p.Employee).Set(2, p.PICode).Set(3, p.Description);
        // The months follow the three leading fields: January goes to field 4 and December to
        // field 15.
        for (int month = 1; month <= 12; ++month)
            r.Set(3 + month, PayrollValue(p.PISeq, p.Month(month)));
        if (total)
            r.Set(16, PayrollValue(p.PISeq, p.Total));
        text += r.Text() + kLineBreak;
    }
    return text;
}

QString ChartFile(const TLampiran2& l)
{
    QString text = Opening(l.Header(), l.ChartAccountCount(), { "KOD ITEM PAYROLL", "KETERANGAN KOD", "KATEGORI ITEM", "STATUS ITEM" });
    // The category is compared as text with this resource string, so the document must carry the
    // very same caption; any other category is written "Potongan".
    const QString earning = LoadResString(rc_PIGroup_Earning);
    for (int i = 0; i < l.ChartAccountCount(); ++i) {
        const TLampiran2_ChartAccount& c = l.ChartAccounts(i);
        TDelimitedRecord r(kBar, 4);
        r.Set(1, c.Code)
            .Set(2, c.Description)
            .Set(3, c.Category == earning ? QStringLiteral("Pendapatan") : QStringLiteral("Potongan"))
            .Set(4, c.PCB ? QStringLiteral("Ya") : QStringLiteral("Tidak"));
        text += TaxCommon::Separated(r) + kLineBreak;
    }
    return text;
}

TExportFile File(const QString& pattern, const QString& employer, const QString& text)
{
    TExportFile f;
    f.FileName = BareFileName(Format(pattern, { employer }));
    // The bytes are made once from the complete text, so the builders above work in Unicode
    // throughout.
    f.Data = ToAnsi(text);
    return f;
}

} // namespace

// The kind picks the form: 1 to 100 are amounts, 101 a whole number, 102 a number with at most one
// decimal, 111 a calculator name, and 112 to 114 a yes or no. Any other kind gives an empty text.
QString PayrollValue(int piSeq, const TVariant& value)
{
    if (piSeq >= 111 && piSeq <= 114) {
        // A missing fact stays empty, whereas a missing amount further down counts as zero.
        if (value.IsNull())
            return QString();
        if (piSeq == 111) {
            // An index without a name (the data give 0 to 6) writes nothing.
            const Currency index = value.AsCurrency();
            const int64_t n = index.Raw() / Currency::Scale;
            // Only a whole number from 0 to 6 reaches the table, which keeps the index inside its
            // seven names: 3 gives "Computerized Calculation", 2.5 gives nothing.
            return index.Raw() % Currency::Scale == 0 && n >= 0 && n <= 6 ? QString::fromLatin1(kCalculators[n]) : QString();
        }
        // Exactly 1 is "True"; every other value that is not null is "False".
        return value.AsCurrency() == Currency::FromUnits(1) ? QStringLiteral("True") : QStringLiteral("False");
    }
    const Exact amount(value.IsNull() ? Currency() : value.AsCurrency());
    // The three sections serve positive, negative and zero. Most kinds lose the sign, so -50 gives
    // "50.00"; kinds 27 and 31 turn it, so 50 gives "-50.00" and -50 gives "50.00". Zero and null
    // give "-".
    if (piSeq >= 1 && piSeq <= 100)
        return FormatFloat(piSeq == 27 || piSeq == 31 ? QStringLiteral("-0.00;0.00;-") : QStringLiteral("0.00;0.00;-"), amount);
    // Negative and zero both become "-" for this kind and the next.
    if (piSeq == 101)
        return FormatFloat(QStringLiteral("0;-;-"), amount);
    // The decimal is written only when there is one: 7.5 gives "7.5" and 8 gives "8".
    if (piSeq == 102)
        return FormatFloat(QStringLiteral("0.#;-;-"), amount);
    return QString();
}

// The document is held by reference and must outlive the writer.
TExport_LHDN::TExport_LHDN(const TLampiran2& aLampiran2)
    : FLampiran2(aLampiran2)
{
}

std::vector<TExportFile> TExport_LHDN::Write() const
{
    // The refusal is thrown before any file is built, so the caller gets all three or none.
    // Execute called directly does not make this check.
    if (const QString refusal = ExportRefusal(FLampiran2.Header()); !refusal.isEmpty())
        throw EUserError(refusal);
    return Execute();
}

std::vector<TExportFile> TExport_LHDN::Execute() const
{
    // Only digits and capitals of the employer's number name the files: a
    // small letter is dropped, not raised.
    QString employer;
    for (QChar ch : FLampiran2.Header().TaxNo)
        if ((ch >= u'0' && ch <= u'9') || (ch >= u'A' && ch <= u'Z'))
            employer.append(ch);
    return { File(QStringLiteral("%s MASTER.txt"), employer, MasterFile(FLampiran2)),
        File(QStringLiteral("%s PAYROLL.txt"), employer, PayrollFile(FLampiran2)),
        File(QStringLiteral("%s CHART.txt"), employer, ChartFile(FLampiran2)) };
}

} // namespace Lampiran2
