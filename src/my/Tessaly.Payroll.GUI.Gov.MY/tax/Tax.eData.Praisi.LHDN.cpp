/*
 * Turns a filled return into two texts held in memory, one line for the employer and one line per
 * detail. Execute writes the parts the layouts share and asks the year's subclass, through
 * FieldCount, TaxNo and Amounts, for the rest. New picks that subclass; SetPraisi must run before
 * Execute.
 */
#include "Tax.eData.Praisi.LHDN.h"

#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Tax.Common.h"

using namespace ExportText;
using namespace TaxCommon;

namespace Praisi {

namespace {

const QChar kBar(u'|');

TExportFile File(const QString& pattern, const QString& employer, int year, const QString& text)
{
    TExportFile f;
    f.FileName = BareFileName(Format(pattern, { employer, year }));
    f.Data = ToAnsi(text);
    return f;
}

} // namespace

std::vector<TExportFile> TExport_Praisi::Execute() const
{
    TESSALY_ASSERT(FPraisi != nullptr, "Assertion failure: no e-Data Praisi document");
    const TPraisi_Header& h = FPraisi->Header();
    // The tax office credits a return to nobody without its employer.
    if (const QString refusal = ExportRefusal(h); !refusal.isEmpty())
        throw EUserError(refusal);
    const QString employer = EmployerNumber(h.Employer_TaxNo);

    // Free text loses its "|" and its line breaks: each would add a field or
    // a line.
    TDelimitedRecord m(kBar, 3);
    m.Set(1, employer).Set(2, UpperCase(h.CompanyName), 80).Set(3, QString::number(h.Year));

    // Each detail line ends with a line break, the last included, while the employer line gets
    // none.
    QString details;
    for (int i = 0; i < FPraisi->DetailCount(); ++i) {
        const TPraisi_Detail& d = FPraisi->Details(i);
        TDelimitedRecord r(kBar, FieldCount());
        r.Set(1, UpperCase(d.Name), 60).Set(2, TaxNo(Digits(d.TaxNo))).Set(3, Identity(d.NewIC, d.OldIC, d.Passport), 12);
        Amounts(r, d);
        details += Separated(r) + kLineBreak;
    }
    return { File(QStringLiteral("M%s_%d.txt"), employer, h.Year, Separated(m)),
        File(QStringLiteral("P%s_%d.txt"), employer, h.Year, details) };
}

void TExport_Praisi_2016::Amounts(TDelimitedRecord& r, const TPraisi_Detail& d) const
{
    // A deduction held as -12.50 in C6 is handed on as 12.50; C4 and C5 keep their sign.
    r.Set(4, Whole(d.C4))
        .Set(5, WholeOrEmpty(d.C5))
        .Set(6, TwoDecimalsOrEmpty(-d.C6))
        .Set(7, TwoDecimalsOrEmpty(-d.C7))
        .Set(8, TwoDecimalsOrEmpty(-d.C8))
        .Set(9, WholeOrEmpty(-d.C9))
        .Set(10, WholeOrEmpty(-d.C10))
        .Set(11, WholeOrEmpty(-d.C11));
}

QString TExport_Praisi_2016::TaxNo(const QString& digits) const
{
    // Keeps the last 11 digits: "123456789012" becomes "23456789012".
    return digits.size() > 11 ? digits.right(11) : digits;
}

void TExport_Praisi_2017::Amounts(TDelimitedRecord& r, const TPraisi_Detail& d) const
{
    // Field 5 is the same for each employee and C5 is not read. C7 and C13 to C20 change sign, the
    // other columns do not.
    r.Set(4, Whole(d.C4))
        .Set(5, QStringLiteral("2"))
        .Set(6, WholeOrEmpty(d.C6))
        .Set(7, WholeOrEmpty(-d.C7))
        .Set(8, WholeOrEmpty(d.C8))
        .Set(9, WholeOrEmpty(d.C9))
        .Set(10, WholeOrEmpty(d.C10))
        .Set(11, WholeOrEmpty(d.C11))
        .Set(12, WholeOrEmpty(d.C12))
        .Set(13, WholeOrEmpty(-d.C13))
        .Set(14, TwoDecimalsOrEmpty(-d.C14))
        .Set(15, WholeOrEmpty(-d.C15))
        .Set(16, TwoDecimalsOrEmpty(-d.C16))
        .Set(17, TwoDecimalsOrEmpty(-d.C17))
        .Set(18, TwoDecimalsOrEmpty(-d.C18))
        .Set(19, WholeOrEmpty(-d.C19))
        .Set(20, WholeOrEmpty(-d.C20));
}

QString TExport_Praisi_2017::TaxNo(const QString& digits) const
{
    // Keeps the first 11 digits, unlike 2016: "123456789012" becomes "12345678901".
    return digits.left(11);
}

void TExport_Praisi_2021::Amounts(TDelimitedRecord& r, const TPraisi_Detail& d) const
{
    // Fills fields 4 to 20; the record already has room for field 21, as Execute sized it with the
    // overridden FieldCount.
    TExport_Praisi_2017::Amounts(r, d);
    r.Set(21, Whole(-d.C21));
}

std::unique_ptr<TExport_Praisi> TExport_Praisi_Factory::New(int aYear)
{
    // No lower bound: a year of 0, the header's default, lands here too. Execute does not compare
    // its class with the header's year, so pass that same year.
    if (aYear <= 2016)
        return std::make_unique<TExport_Praisi_2016>();
    if (aYear <= 2020)
        return std::make_unique<TExport_Praisi_2017>();
    return std::make_unique<TExport_Praisi_2021>();
}

} // namespace Praisi
