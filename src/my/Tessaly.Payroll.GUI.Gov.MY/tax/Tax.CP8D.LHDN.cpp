/*
 * Turns a CP8D document into two "|"-separated text files, M for the employer and P with the
 * employees' lines. TExport_CP8D_Factory picks the writer for a year, SetCP8D gives it the
 * document, and Execute checks the header before Files builds the pair. The layouts share
 * Particulars for their first fields and, from 2016, AmountsGToS for the amounts; from 2022
 * MergeRecord first joins the records of one identity. Missing goes through the same document and
 * lists what employees lack, without writing anything.
 */
#include "Tax.CP8D.LHDN.h"

#include <unordered_map>

#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Payroll.ResStr.Export.h"
#include "Tax.Common.h"

using namespace ExportText;
using namespace TaxCommon;

namespace CP8D {

namespace {

const QChar kBar(u'|');

QString Last(const QString& text, int n)
{
    return text.size() > n ? text.right(n) : text;
}

// The M file: the employer number, the name and the year, with no line end.
TExportFile MFile(const TCP8D_Header& h, const QString& year)
{
    const QString employer = EmployerNumber(h.Employer_TaxNo);
    TDelimitedRecord r(kBar, 3);
    // The year comes in as text because the layouts differ: 2015 pads it to four digits, the later
    // ones write the plain number.
    r.Set(1, employer).Set(2, UpperCase(h.CompanyName), 80).Set(3, year);
    TExportFile f;
    f.FileName = BareFileName(Format(QStringLiteral("M%s_%.4d.txt"), { employer, h.Year }));
    f.Data = ToAnsi(Separated(r));
    f.SuccessCount = 1;
    return f;
}

// The P file as its lines are written or left out, one record at a time.
class TPFile {
public:
    void Write(const QString& name, const TDelimitedRecord& line)
    {
        // The line is put together inside the logged step, so a record that throws there adds
        // nothing to the text.
        FLog.Detail(name, [&] { FText += Separated(line) + kLineBreak; });
    }
    void Fail(const QString& name, const TResStr& reason)
    {
        // Logs the reason and adds no line, so the record ends up in the error count that Finish
        // works out.
        FLog.Failed(FormatResString(rc_RecordFailed, { name, LoadResString(reason) }));
    }
    // The totals count the records handled (merged ones from 2022); the error
    // count compares the records given with the lines written.
    TExportFile Finish(const TCP8D_Header& h, int handled, int given) const
    {
        TExportFile f = FLog.Finish(
            Format(QStringLiteral("P%s_%.4d.txt"), { EmployerNumber(h.Employer_TaxNo), h.Year }), ToAnsi(FText), handled);
        // Replaces the log's own error count. If five records are given, merging leaves four and
        // one of those fails, three lines are written and the count is 5 - 3 = 2: a record merged
        // into another counts here too.
        f.ErrorCount = given - f.SuccessCount;
        return f;
    }

private:
    TExportLog FLog{ rc_RecordOK, rc_TotalRecords_FailedRecords };
    QString FText;
};

// The three fields every layout begins with. Free text loses its "|" and its
// line breaks: each would add a field or a line.
TDelimitedRecord Particulars(const TCP8D_Detail& d, int fieldCount)
{
    TDelimitedRecord r(kBar, fieldCount);
    r.Set(1, UpperCase(d.Name), 60).Set(2, Last(Digits(d.TaxNo), 11)).Set(3, TExport_CP8D::GetID(d), 12);
    return r;
}

// Columns G to S of the layouts from 2016, from the constant "2" in field
// first; the deduction columns turned to positive amounts.
template <class TDetail>
void AmountsGToS(TDelimitedRecord& r, int first, const TDetail& d)
{
    r.Set(first, QStringLiteral("2"))
        .Set(first + 1, RoundedUpOrEmpty(d.C_G))
        .Set(first + 2, WholeOrEmpty(-d.C_H))
        .Set(first + 3, WholeOrEmpty(d.C_I))
        .Set(first + 4, WholeOrEmpty(d.C_J))
        .Set(first + 5, WholeOrEmpty(d.C_K))
        .Set(first + 6, WholeOrEmpty(d.C_L))
        .Set(first + 7, WholeOrEmpty(d.C_M))
        .Set(first + 8, WholeOrEmpty(-d.C_N))
        .Set(first + 9, TwoDecimalsOrEmpty(-d.C_O))
        .Set(first + 10, WholeOrEmpty(-d.C_P))
        .Set(first + 11, TwoDecimalsOrEmpty(-d.C_Q))
        .Set(first + 12, TwoDecimalsOrEmpty(-d.C_R))
        .Set(first + 13, TwoDecimalsOrEmpty(-d.C_S));
}

// The line of the 2016 layout (18 fields) and of the 2022 layout (20: an
// empty field and column U after column S).
TDelimitedRecord Line2016(const TCP8D_Detail_2016& d)
{
    TDelimitedRecord r = Particulars(d, 18);
    r.Set(4, QString::number(d.C_E));
    AmountsGToS(r, 5, d);
    return r;
}

TDelimitedRecord Line2022(const TCP8D_Detail_2022& d)
{
    // The amounts end at field 18, so field 19 is the empty one.
    TDelimitedRecord r = Particulars(d, 20);
    r.Set(4, QString::number(d.C_E));
    AmountsGToS(r, 5, d);
    r.Set(20, WholeOrEmpty(-d.C_U));
    return r;
}

// The end of service the 2023 line carries: the resignation when it falls
// in the return's year, else the end of the contract, else retirement.
TDateTime EndOfService(const TCP8D_Detail_2022& d, int year)
{
    // For the 2023 return, a resignation on 30 June 2023 is the date given. One on 15 January 2024
    // is passed over, and a contract ending on 31 December 2025 is used instead. Files lets a
    // record through only if it has a contract or retirement date, so the result is not null
    // there.
    if (!d.ResignDate.IsNull() && d.ResignDate.Year() == year)
        return d.ResignDate;
    return d.ContractExpiryDate.IsNull() ? d.RetirementDate : d.ContractExpiryDate;
}

TDelimitedRecord Line2023(const TCP8D_Detail_2022& d, int year)
{
    // Classification and end of service move the amounts two places on: the constant stands in
    // field 7, column S in 20, and field 21 stays empty.
    TDelimitedRecord r = Particulars(d, 22);
    r.Set(4, QString::number(d.C_E))
        .Set(5, QString::number(d.Classification))
        .Set(6, DateDigits(EndOfService(d, year), u"yyyy-mm-dd"));
    AmountsGToS(r, 7, d);
    r.Set(22, WholeOrEmpty(-d.C_U));
    return r;
}

template <class TDoc>
const TDoc* Layout(const TCP8D& value)
{
    // The cast gives null for a document of another layout, which the assertion catches before a
    // writer keeps the pointer.
    const TDoc* doc = dynamic_cast<const TDoc*>(&value);
    TESSALY_ASSERT(doc != nullptr, "Assertion failure: a CP8D document of another layout");
    return doc;
}

} // namespace

// This value is field 3 of each line, the key by which MergeRecord joins records and the test for
// a missing identity in Missing; a change here reaches all three.
QString TExport_CP8D::GetID(const TCP8D_Detail& aDetail)
{
    return Identity(aDetail.NewIC, aDetail.OldIC, aDetail.Passport);
}

// ---- 2015 ----

void TExport_CP8D_2015::SetCP8D(const TCP8D& Value)
{
    // Only the address is kept, so the document must live as long as the writer uses it.
    FCP8D = Layout<TCP8D_2015>(Value);
}

std::vector<TExportFile> TExport_CP8D_2015::Files()
{
    TESSALY_ASSERT(FCP8D != nullptr, "Assertion failure: no CP8D document");
    const TCP8D_Header& h = FCP8D->Header();
    TPFile p;
    for (int i = 0; i < FCP8D->DetailCount(); ++i) {
        const TCP8D_Detail_2015& d = FCP8D->Details(i);
        TDelimitedRecord r = Particulars(d, 7);
        // All four amounts are written even when zero, unlike the later layouts, whose amounts can
        // be left empty. C3 and C4 are held negative and turned here.
        r.Set(4, Whole(d.C1), 11).Set(5, Whole(d.C2), 11).Set(6, TwoDecimals(-d.C3)).Set(7, TwoDecimals(-d.C4));
        p.Write(d.Name, r);
    }
    return { MFile(h, Format(QStringLiteral("%.4d"), { h.Year })), p.Finish(h, FCP8D->DetailCount(), FCP8D->DetailCount()) };
}

// ---- 2016 ----

void TExport_CP8D_2016::SetCP8D(const TCP8D& Value)
{
    FCP8D = Layout<TCP8D_2016>(Value);
}

std::vector<TExportFile> TExport_CP8D_2016::Files()
{
    TESSALY_ASSERT(FCP8D != nullptr, "Assertion failure: no CP8D document");
    const TCP8D_Header& h = FCP8D->Header();
    TPFile p;
    for (int i = 0; i < FCP8D->DetailCount(); ++i)
        p.Write(FCP8D->Details(i).Name, Line2016(FCP8D->Details(i)));
    return { MFile(h, QString::number(h.Year)), p.Finish(h, FCP8D->DetailCount(), FCP8D->DetailCount()) };
}

// ---- 2022 ----

void TExport_CP8D_2022::SetCP8D(const TCP8D& Value)
{
    FCP8D = Layout<TCP8D_2022>(Value);
}

// Copies the document into aTarget with one record for each identity, in the order in which
// identities first appear. Particulars, C_E, C_G and C_H are overwritten each time, so the last
// record decides them, while the other amounts add up. Two records with C_I of 1000 and 500 and
// C_G of 1 and 2 become one with 1500 and 2.
void TExport_CP8D_2022::MergeRecord(TCP8D_2022& aTarget) const
{
    aTarget.Header() = FCP8D->Header();
    // Identity to the index of its merged record: one look-up per record.
    std::unordered_map<QString, int> merged;
    merged.reserve(FCP8D->DetailCount());
    for (int i = 0; i < FCP8D->DetailCount(); ++i) {
        const TCP8D_Detail_2022& d = FCP8D->Details(i);
        const QString id = GetID(d);
        TCP8D_Detail_2022* m = nullptr;
        // Records without an identity each stay on their own; under the empty key they would all
        // be joined into one.
        if (id.isEmpty()) {
            m = &aTarget.NewDetail();
        } else {
            // A new identity takes the index the record is about to get.
            const int index = merged.try_emplace(id, aTarget.DetailCount()).first->second;
            // try_emplace leaves a known identity's index alone. With two merged records, a new
            // identity gets 2, which equals the count, so a record is appended; a repeat of the
            // first gets 0 and goes back to that record. The comparison must come before
            // NewDetail, which raises the count.
            m = index == aTarget.DetailCount() ? &aTarget.NewDetail() : &aTarget.Details(index);
        }
        m->Name = d.Name;
        m->NewIC = d.NewIC;
        m->OldIC = d.OldIC;
        m->Passport = d.Passport;
        m->TaxNo = d.TaxNo;
        m->Nationality = d.Nationality;
        m->ResignDate = d.ResignDate;
        m->Classification = d.Classification;
        m->RetirementDate = d.RetirementDate;
        m->ContractExpiryDate = d.ContractExpiryDate;
        m->C_E = d.C_E;
        m->C_G = d.C_G;
        m->C_H = d.C_H;
        m->C_I += d.C_I;
        m->C_J += d.C_J;
        m->C_K += d.C_K;
        m->C_L += d.C_L;
        m->C_M += d.C_M;
        m->C_N += d.C_N;
        m->C_O += d.C_O;
        m->C_P += d.C_P;
        m->C_Q += d.C_Q;
        m->C_R += d.C_R;
        m->C_S += d.C_S;
        m->C_U += d.C_U;
    }
}

std::vector<TExportFile> TExport_CP8D_2022::Files()
{
    TESSALY_ASSERT(FCP8D != nullptr, "Assertion failure: no CP8D document");
    TCP8D_2022 merged;
    // Merging goes into a local document, so the one given to the writer stays unchanged.
    MergeRecord(merged);
    const TCP8D_Header& h = FCP8D->Header();
    TPFile p;
    for (int i = 0; i < merged.DetailCount(); ++i)
        p.Write(merged.Details(i).Name, Line2022(merged.Details(i)));
    return { MFile(h, QString::number(h.Year)), p.Finish(h, merged.DetailCount(), FCP8D->DetailCount()) };
}

// ---- 2023 ----

std::vector<TExportFile> TExport_CP8D_2023::Files()
{
    TESSALY_ASSERT(FCP8D != nullptr, "Assertion failure: no CP8D document");
    TCP8D_2022 merged;
    MergeRecord(merged);
    const TCP8D_Header& h = FCP8D->Header();
    TPFile p;
    for (int i = 0; i < merged.DetailCount(); ++i) {
        const TCP8D_Detail_2022& d = merged.Details(i);
        // The checks see merged records, so the last record of an identity supplies the values
        // tested. Only the first lack is logged: without classification and dates, the
        // classification is named. A resignation date does not stand in for the other two.
        if (d.Classification == 0)
            p.Fail(d.Name, rc_PleaseEnterClassification);
        else if (d.RetirementDate.IsNull() && d.ContractExpiryDate.IsNull())
            p.Fail(d.Name, rc_PleaseEnterRetirementContractExpiryDate);
        else
            p.Write(d.Name, Line2023(d, h.Year));
    }
    return { MFile(h, QString::number(h.Year)), p.Finish(h, merged.DetailCount(), FCP8D->DetailCount()) };
}

std::unique_ptr<TExport_CP8D> TExport_CP8D_Factory::New(int aYear)
{
    // The bounds are 2016 to 2021 for the second layout and 2022 alone for the third; 2023 and
    // each later year get the last.
    if (aYear < 2016)
        return std::make_unique<TExport_CP8D_2015>();
    if (aYear <= 2021)
        return std::make_unique<TExport_CP8D_2016>();
    if (aYear == 2022)
        return std::make_unique<TExport_CP8D_2022>();
    return std::make_unique<TExport_CP8D_2023>();
}

std::vector<TExportFile> TExport_CP8D::Execute()
{
    const TCP8D* doc = Document();
    TESSALY_ASSERT(doc != nullptr, "Assertion failure: no CP8D document");
    // The header is checked before Files runs, so a refusal produces neither file.
    if (const QString refusal = ExportRefusal(doc->GetHeader()); !refusal.isEmpty())
        throw EUserError(refusal);
    return Files();
}

std::vector<TCP8DMissing> TExport_CP8D::Missing() const
{
    const TCP8D* doc = Document();
    TESSALY_ASSERT(doc != nullptr, "Assertion failure: no CP8D document");
    std::vector<TCP8DMissing> missing;
    for (int i = 0; i < doc->GetDetailCount(); ++i) {
        const TCP8D_Detail& d = doc->GetDetail(i);
        QStringList fields;
        QString first;
        // Collects every caption but keeps only the first field name. An employee with neither
        // identity nor classification, where service data is needed, gets both captions and the
        // field NewIC.
        const auto lacks = [&](const char* caption, const char* field) {
            fields << QLatin1String(caption);
            if (first.isEmpty())
                first = QLatin1String(field);
        };
        if (GetID(d).isEmpty())
            lacks("New IC No., Old IC No. or Passport No.", "NewIC");
        if (NeedsService() && d.Classification == 0)
            lacks("Classification", "Classification");
        if (NeedsService() && d.RetirementDate.IsNull() && d.ContractExpiryDate.IsNull())
            lacks("Retirement Date or Contract Expiry Date", "RetirementDate");
        // Complete employees are left out. The index i is the place in the document as given,
        // before any merging.
        if (!fields.isEmpty())
            missing.push_back({ i, d.Code, d.Name, fields, first });
    }
    return missing;
}

} // namespace CP8D
