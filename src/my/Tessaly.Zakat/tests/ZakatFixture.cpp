/*
 * Builds the one document the zakat tests share and reduces a written file's status to its
 * employee lines. The header is filled first, then the employees from a table, and last the
 * address that only the first of them has.
 */
#include "ZakatFixture.h"

#include "Golden.h"

using namespace Zakat;

// Expects a new document: employees are appended, and the address goes to Details(0), which is the
// first one here only if there were none before.
void FillZakatFixture(TZakatFormat& doc, const QString& id)
{
    TZakatFormat_Header& h = doc.Header();
    h.ID = id;
    h.Code = "zk-1234 5678";
    h.Name = "Tessaly Demo Sdn. Bhd.";
    h.PayMonth = 3;
    h.PayYear = 2024;
    h.BankAccNo = "5140-1234-5678";
    h.ClientBatchID = "ZAKAT-202403";
    h.CorporateID = "TESSALYCORP01";
    h.DebitReference = "ZAKAT MAC 2024";
    h.DebitDescription = "Zakat, March 2024";
    h.StatutoryBodyType = 6;
    h.ValueDate = TDateTime::EncodeDate(2024, 3, 5);

    const struct {
        QString Name;
        Currency Amount;
        int Type;
        const char* NewIC;
        const char* OldIC;
        const char* Passport;
        const char* Mobile;
    } employees[] = {
        {"Ahmad bin Ali", 120.50_cur, 1, "850101-14-5566", "", "", "+60 12-345 6789"},
        {"Siti, Hajar|Binti\r\nAli", 0.99_cur, 2, "900202101234", "", "", ""},
        {"Old Timer", 30.005_cur, 0, "", "a-1234567890", "", ""},
        {"Passport Holder", 1000_cur, 3, "", "", "p 123-456", ""},
        {"Blank IC", 15.25_cur, 1, "   ", "k123", "", ""},
        {QString::fromUtf8("\u674e\u5c0f\u9f99"), 7_cur, 2, "8501011455667788", "", "", "012-345 6789"},
    };
    for (const auto& e : employees) {
        TZakatFormat_Detail& d = doc.NewDetail();
        d.Name = e.Name;
        d.Amount = e.Amount;
        d.ZakatType = e.Type;
        // The identity columns are plain ASCII literals, so Latin-1 is enough; the names are
        // QString because one is Chinese.
        d.NewIC = QString::fromLatin1(e.NewIC);
        d.OldIC = QString::fromLatin1(e.OldIC);
        d.Passport = QString::fromLatin1(e.Passport);
        d.Mobile = QString::fromLatin1(e.Mobile);
    }
    TZakatFormat_Detail& first = doc.Details(0);
    first.Address1 = "12 Jalan Demo";
    first.Address2 = "Taman Demo";
    first.Address3 = "Petaling Jaya";
    first.Address4 = "Selangor";
    first.Postcode = "47300";
}

QStringList ZakatStatusLines(const TExportFile& f)
{
    QStringList warned;
    QStringList lines = WithoutWarnings(f.Status, warned).split(QStringLiteral("\r\n"));
    // The last two lines are the totals: six employees give eight lines and six are returned. A
    // shorter status is kept whole.
    if (lines.size() >= 2)
        lines.resize(lines.size() - 2);
    return lines;
}
