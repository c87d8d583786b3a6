/*
 * Builds the shared giro document that the writer tests export, and gives them short helpers to
 * look up a writer by key, run it and read its status text. A test fills a document first, may
 * then adjust its header, and passes it to RunAll or RunOne.
 */
#include "GiroFixture.h"

using namespace Bank_Giro;

namespace {

// The rows below fill this struct by position, so a new or moved member means changing every row.
struct TCredit {
    QString Name, Bank, AccNo;
    Currency Amount;
    QString NewIC, OldIC, Passport, Nationality, MaritalStatus, Email, Mobile, Code, Phone1;
};

} // namespace

void FillGiroFixture(TGiroFormat& doc)
{
    TGiroFormat_Header& h = doc.Header();
    h.CompanyName = QStringLiteral("Tessaly Demo Sdn. Bhd.");
    h.BRN = QStringLiteral("201901012345");
    h.Phone1 = QStringLiteral("03-7722 1100");
    h.Address1 = QStringLiteral("12 Jalan Demo");
    h.Address2 = QStringLiteral("47300 Petaling Jaya");
    h.AccNo = QStringLiteral("3123-4567-89");
    h.ProcDate = TDateTime::EncodeDate(2024, 1, 31);
    h.PayMonth = 1;
    h.PayYear = 2024;
    h.Description1 = QStringLiteral("Salary January 2024");
    // The value date differs from the processing date in both month and day, so a writer that
    // takes the wrong one gives different bytes.
    h.ValueDate = TDateTime::EncodeDate(2024, 2, 5);
    h.RecNo = 8;

    // The rows cover awkward input as well as plain credits: a comma in a name, accented and
    // Chinese letters, four decimals, a zero and a negative amount, an identity of blanks only, an
    // unlisted bank, a bank key in lower case, and line breaks and a tab inside a name. Changing a
    // row changes the bytes expected by any test that compares whole files.
    const TCredit credits[] = {
        {"Ahmad bin Ali", "MBBEMY", "1122-3344-5566", 3500_cur, "850101-14-5566", "", "", "MY", "M", "ahmad@example.com",
            "+60 12-345 6789", "E001", "03-1234 5678"},
        {"Tan, Mei Ling", "PBBEMY", "3012-3456-78", 1234.5678_cur, "900202-10-1234", "", "", "MY", "S",
            "mei@example.com,tan@example.com", "012-222 3333", "E002", ""},
        {QString::fromUtf8("Jos\u00e9 Santos"), "CIBBMY", "8001-2345-67", 0_cur, "", "", "p-1234567", "PH", "S", "", "", "E003", ""},
        {QString::fromUtf8("\u674e\u5c0f\u9f99"), "HLBBMY", "2001-2345-6789", 5000.50_cur, "   ", "a-123 45", "", "my", "M",
            "li@example.com", "+6019-876 5432", "E004", ""},
        {"Unknown Bank", "XXXXMY", "999", 100_cur, "800101-01-0001", "", "", "MY", "S", "", "", "E005", ""},
        {"Lower Case Bank", "mbbemy", "5140-0000-0001", 200_cur, "810101-01-0002", "", "", "MY", "S", "", "", "E006", ""},
        {"Negative Pay", "RHBBMY", "2123-4567-8901-23", -0.01_cur, "820101-01-0003", "", "", "MY", "S", "", "", "E007", ""},
        {"Line\r\nBreak\tName", "ARBKMY", "0123-4567-8901", 750.25_cur, "870707-07-7777", "", "", "MY", "M", "line@example.com",
            "", "E008", ""},
    };
    for (const TCredit& c : credits) {
        TGiroFormat_Detail& d = doc.NewDetail();
        d.AccName = c.Name;
        d.Bank = c.Bank;
        d.AccNo = c.AccNo;
        d.Amount = c.Amount;
        d.NewIC = c.NewIC;
        d.OldIC = c.OldIC;
        d.Passport = c.Passport;
        d.Nationality = c.Nationality;
        d.MaritalStatus = c.MaritalStatus;
        d.Email = c.Email;
        d.Mobile = c.Mobile;
        d.Code = c.Code;
        d.Phone1 = c.Phone1;
    }
}

std::vector<TExportFile> RunAll(TExport_GiroClass writer, const TGiroFormat& doc)
{
    return writer(doc)->Execute();
}

TExportFile RunOne(TExport_GiroClass writer, const TGiroFormat& doc)
{
    std::vector<TExportFile> r = RunAll(writer, doc);
    // EXPECT is used because ASSERT cannot return from a function that has a result; the next line
    // therefore has to cope with an empty list.
    EXPECT_EQ(r.size(), 1u);
    return r.empty() ? TExportFile() : r.front();
}

TExport_GiroClass Writer(const char* key)
{
    return TExport_GiroCatalog::Get(QString::fromLatin1(key));
}

QStringList StatusLines(const TExportFile& f)
{
    QStringList lines = f.Status.split(QStringLiteral("\r\n"));
    // Drops the last two parts: "a\r\nb\r\nTotal\r\n" splits into four, the last one empty, and
    // leaves "a" and "b". The size test keeps a shorter list whole.
    if (lines.size() >= 2)
        lines.resize(lines.size() - 2);
    return lines;
}
