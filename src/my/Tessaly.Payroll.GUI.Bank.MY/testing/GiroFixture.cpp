/*
 * Builds the document that the writers' tests feed to the salary-credit formats, and runs writers
 * on it. FillGiroFixture sets the common header and the credits, DialogSettings then adds the
 * header fields of one format key, and AddTwin can add a credit and suffix the header's texts.
 * That order matters, because the first two assign header fields while AddTwin appends to what it
 * finds. Writer looks a format up by key, RunAll and RunOne execute it on the document, and
 * StatusLines takes the resulting status text apart. The document passed in holds the state; the
 * one thing kept between calls is the registration of bank names.
 */
#include "GiroFixture.h"

#include "Payroll.Bank.h"

using namespace Bank_Giro;

namespace {

// The rows of the credits table fill these fields by position. Nearly all are QString, so swapping
// two fields, or two values in a row, still compiles and puts the text in the wrong place.
struct TCredit {
    QString Name, Bank, AccNo;
    Currency Amount;
    QString NewIC, OldIC, Passport, Nationality, MaritalStatus, Email, Mobile, Code, Phone1;
};

} // namespace

// Header fields are assigned but credits are added, so a second call on the same document leaves
// the header as it was and adds the thirteen credits again.
void FillGiroFixture(TGiroFormat& doc)
{
    // The names the host registers for the banks of the credits, once.
    static const bool banks = [] {
        // RHBBMY, MHCBMY, XXXXMY and mbbemy occur in the credits below but get no name from this
        // list.
        TBankCatalog::Add("MBBEMY", "Maybank", "Malayan Banking Berhad")
            .Add("PBBEMY", "Public Bank", "Public Bank Berhad")
            .Add("CIBBMY", "CIMB Bank", "CIMB Bank Berhad")
            .Add("HLBBMY", "Hong Leong Bank", "Hong Leong Bank Berhad")
            .Add("ARBKMY", "AmBank", "AmBank (M) Berhad")
            .Add("AIBBMY", "Affin Islamic", "Affin Islamic Bank Berhad")
            .Add("BSNAMY", "BSN", "Bank Simpanan Nasional Berhad")
            .Add("UOVBMY", "UOB", "United Overseas Bank (Malaysia) Berhad");
        // The value only gives the static something to hold; what counts is that its initializer
        // runs on the first call and not again.
        return true;
    }();
    (void)banks;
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
    // The value date falls in February while the processing date and the pay month are in January,
    // so output tells which of them a layout took. All are fixed, which keeps the document the
    // same on whatever day the tests run.
    h.ValueDate = TDateTime::EncodeDate(2024, 2, 5);
    // A literal, not counted from the table: another row there leaves it at 13.
    h.RecNo = 13;

    // Tests can address a credit by its position, so a new row belongs at the end. The amounts add
    // up to 25,685.3178 before a writer rounds or leaves out anything. Account numbers keep their
    // hyphens, as a user would type them.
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
        {"Affin Islamic Staff", "AIBBMY", "1055-0012-3456", 1000_cur, "", "k 123456", "", "MY", "S", "affin@example.com", "", "E009", ""},
        {"BSN Saver", "BSNAMY", "1000-1234-5678-9015", 800_cur, "860606-06-6666", "", "", "MY", "S", "", "", "E010", ""},
        {"Mizuho Staff", "MHCBMY", "4001-234567", 2500_cur, "", "", "A1234567", "JP", "M", "mz@example.com,second@example.com",
            "", "E011", ""},
        {"UOB Staff", "UOVBMY", "101-234-567-8", 10000.01_cur, "830303-03-3333", "", "", "SG", "S", "uob@example.com", "", "E012", ""},
        {"RHB Staff", "RHBBMY", "2123-4567-8901", 600_cur, "880808-08-0808", "", "", "MY", "S", "", "", "E013", ""},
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

// What the writer makes from the document is executed at once and not kept; the caller gets just
// the files.
std::vector<TExportFile> RunAll(TExport_GiroClass writer, const TGiroFormat& doc)
{
    return writer(doc)->Execute();
}

TExportFile RunOne(TExport_GiroClass writer, const TGiroFormat& doc)
{
    std::vector<TExportFile> r = RunAll(writer, doc);
    // EXPECT_EQ records a failure and goes on, whereas an ASSERT would need a function returning
    // void. Hence the check for an empty result below: front() on an empty vector is undefined.
    // With two files the test fails too, but the caller still gets the first.
    EXPECT_EQ(r.size(), 1u);
    return r.empty() ? TExportFile() : r.front();
}

TExport_GiroClass Writer(const char* key)
{
    return TExport_GiroCatalog::Get(QString::fromLatin1(key));
}

QStringList StatusLines(const TExportFile& f)
{
    // Four lines "a", "b" and two totals come back as "a" and "b". This counts on a status that
    // does not end in a line break: a final CR LF would give an empty last element, and that would
    // be dropped in place of a total.
    QStringList lines = f.Status.split(QStringLiteral("\r\n"));
    // Guards against a negative size. An empty status splits into one empty string and is returned
    // like that, not as an empty list.
    if (lines.size() >= 2)
        lines.resize(lines.size() - 2);
    return lines;
}

// The first matching branch wins, so branches for a single key must stand before the one for their
// whole bank. Call it after FillGiroFixture, which would overwrite CompanyName and RecNo again,
// and before AddTwin, whose suffixes these assignments would remove.
void DialogSettings(const QString& key, TGiroFormat_Header& h)
{
    // "HLBBMY_2" gives "HLBBMY", which lets one branch serve all formats of a bank.
    const QString bank = key.left(6);
    if (key == u"MBBEMY_0") {
        h.CompanyCode = "77";
        h.OriginationPointID = "123";
        h.AccName = "TESSALY DEMO";
        h.PaymentMethod = "015";
        h.TestingMode = "T";
    } else if (key == u"MBBEMY_1" || key == u"MBBEMY_2") {
        h.ClientCode = "TESSALY01";
        h.PIRRefNo = "PIR-2024-01";
        h.RecipientRef = key == u"MBBEMY_1" ? "SALARY" : "PAYMENT";
        h.DebitRef = "JAN2024";
        h.DebitDesc = "Salary January 2024";
        h.TestingMode = "L";
        h.Confidential = "C";
    } else if (key == u"MBBEMY_3") {
        h.CompanyCode = "TESSALYCORP";
        h.ClientBatchID = "SALARY-20240205";
        h.DebitRef = "JAN2024";
        h.DebitDesc = "Salary January 2024";
        // Stored as plain text; nothing is formatted here. Read as a printf pattern it writes at
        // least five digits, so 7 becomes 00007.
        h.RecipientRef = "%.5d";
    } else if (key == u"MBBEMY_4") {
        h.DebitRef = "JAN2024";
        // The comma, missing from the same text under MBBEMY_3, shows whether a layout keeps a
        // free text with a delimiter in one field. Several branches below use one for this too.
        h.DebitDesc = "Salary, January 2024";
    } else if (key == u"ARBKMY_3") {
        h.PaymentType = "R";
        h.CustomerRefNo = "TESSALY";
        h.IntraCompany = "N";
    } else if (key == u"ARBKMY_4") {
        h.RecipientRef = "Salary January 2024";
        h.OtherPaymentDetails = "Gaji bulan Januari tahun 2024 untuk kakitangan";
    } else if (key == u"ARBKMY_5") {
        h.PaymentMethod = "IBG";
        h.RecipientRef = "Salary January 2024";
        h.OtherPaymentDetails = "Gaji bulan Januari tahun 2024 untuk kakitangan";
    } else if (bank == u"AGOBMY") {
        h.CompanyCode = "tess-01";
        h.DebitRef = "JAN2024";
        h.RecipientRef = "Salary January 2024";
    } else if (bank == u"CIBBMY") {
        h.CompanyCode = "712";
        h.OtherPaymentDetails = "Gaji Jan 2024";
    } else if (key == u"HLBBMY_2") {
        // Has to come before the branch for all of HLBBMY at the end, which would otherwise take
        // this key and leave PaymentMethod unset.
        h.PaymentMethod = "IBG";
        h.RecipientRef = "Salary Jan 2024";
        h.OtherPaymentDetails = "Gaji Jan 2024";
    } else if (key == u"PBBEMY_0") {
        h.SeqNo = 1;
        h.CompanyCode = "TSD";
        h.PIRRefNo = "PAY-2024-01";
    } else if (key == u"PBBEMY_2" || key == u"PBBEMY_3") {
        h.SeqNo = 1;
        h.CompanyCode = "TSD";
        h.PIRRefNo = "PAY-2024-01";
        h.OtherPaymentDetails = "Salary January 2024";
        // With both notices on, the fixture covers a credit with e-mail and mobile (Ahmad bin
        // Ali), one with e-mail alone (the name with the line break) and one with neither (José
        // Santos).
        h.NotifyEmail = true;
        h.NotifySMS = true;
    } else if (key == u"PBBEMY_1" || key == u"PBBEMY_4") {
        h.SeqNo = 1;
        h.RecipientRef = "Salary Jan 2024";
        h.OtherPaymentDetails = "Gaji Jan 2024";
        h.NotifyEmail = true;
        h.NotifySMS = true;
    } else if (key == u"RHBBMY_0") {
        h.CompanyCode = "AB1234";
    } else if (key == u"RHBBMY_1") {
        h.BranchNo = "00123";
        // Digits only; AddTwin leaves this field without its suffix when the credit is at RHBBMY.
        h.ClientCode = "0456";
        h.BatchNo = 7;
    } else if (key == u"RHBBMY_2") {
        h.BatchNo = 1;
    } else if (key == u"RHBBMY_3") {
        h.BatchNo = 2;
        h.DebitRef = "JAN2024";
    } else if (key == u"RJHIMY_0") {
        h.CompanyCode = "TESSALYCORP";
        h.ClientBatchID = "SALARY-20240205";
        h.ClientCode = "PAYROLL";
        h.PayerReference = "B";
        h.TestingMode = "L";
        h.OtherPaymentDetails = "Salary January 2024";
        h.DebitDesc = "Salary Jan 24";
        h.DebitRef = "JAN2024";
        h.RecipientRef = "Salary for January 2024";
        h.PaymentIndicator = "C";
    } else if (bank == u"SCBLMY") {
        h.PaymentDetails1 = "Salary, January 2024";
        h.PaymentDetails2 = "Tessaly Demo";
    } else if (key == u"SMBCMY_0") {
        h.RecipientRef = "SAL-2024-01";
    } else if (key == u"MSSHMY_0") {
        h.SeqNo = 1;
        h.OtherPaymentDetails = "Salary, January 2024";
    } else if (key == u"RHBBMY_4") {
        h.CompanyCode = "123456";
        // Replaces the name FillGiroFixture set, as the next line does with its record number.
        h.CompanyName = "Lee, Tan and Co";
        h.RecNo = 2;
        h.DebitRef = "JAN2024";
        h.OtherPaymentDetails = "Gaji, Jan 2024";
    } else if (bank == u"UOVBMY") {
        // Instant Transfer asks no BIB ID nor other details, Interbank Giro
        // no reason of payment; only Instant Transfer has a payment type.
        h.SeqNo = 1;
        h.CompanyID = "tessaly01";
        if (key != u"UOVBMY_2")
            h.CompanyIDBIB = key == u"UOVBMY_1" ? "bib-0000000000001" : "bib001";
        h.AccName = "Tessaly Demo";
        h.RecipientRef = "Salary Jan 2024";
        if (key != u"UOVBMY_2")
            h.OtherPaymentDetails = "Gaji Jan 2024";
        // UOVBMY_1 is thus the one key of the three that gets both other payment details and a
        // debit description.
        if (key != u"UOVBMY_0")
            h.DebitDesc = "Salary for January 2024";
        if (key == u"UOVBMY_2")
            h.PaymentType = "R";
    } else if (key == u"BIMBMY_0") {
        h.OtherPaymentDetails = "Salary January 2024";
    } else if (key == u"BKCHMY_0") {
        h.ClientCode = "C-1234567";
        h.AccName = "TESSALY DEMO";
        h.PaymentDetails1 = "Salary";
        h.PaymentDetails2 = "Payroll Jan 2024";
    } else if (key == u"BMMBMY_0") {
        h.OriginationPointID = "123";
    } else if (key == u"BOTKMY_0") {
        h.AccName = "Tessaly Demo";
        h.OtherPaymentDetails = "Salary";
        h.RecipientRef = "Jan 2024";
    } else if (key == u"BSNAMY_0") {
        h.CompanyCode = "TSD01";
    } else if (key == u"CITIMY_0") {
        h.PaymentType = "PLP";
    } else if (key == u"HBMBMY_0") {
        h.OriginationPointID = "123";
        h.OtherPaymentDetails = "Salary Jan 2024";
    } else if (key == u"HBMBMY_1") {
        h.CustomerRefNo = "MYTESS00001";
        h.OriginationPointID = "TESSALYNET";
        h.AccName = "TESSALY DEMO";
        h.PaymentMethodAccNo = "001";
        h.OtherPaymentDetails = "Salary Jan 2024";
    } else if (key == u"OCBCMY_0") {
        h.TapeID = 1;
        h.RecipientRef = "Salary Jan 2024";
        h.OtherPaymentDetails = "Gaji Jan 2024";
        h.IDCheck = true;
    } else if (key == u"MFBBMY_0") {
        h.CompanyCode = "TSD";
    } else if (key == u"MFBBMY_1") {
        h.DebitDesc = "Salary Jan 2024";
        h.DebitRef = "JAN2024";
        h.PaymentIndicator = "B";
        h.OtherPaymentDetails = "Salary for January";
    } else if (key == u"MHCBMY_0") {
        h.OriginationPointID = "1234567890";
        h.AccName = "TESSALY DEMO SDN BHD";
        h.PayerReference = "PAY-2024-01";
        h.OtherPaymentDetails = "Salary, Jan 2024";
    } else if (key == u"PHBMMY_2") {
        h.EmployerNo = "4321";
        h.BranchNo = "0123";
    } else if (key == u"PHBMMY_3") {
        h.BatchNo = 7;
        h.RecipientRef = "Salary Jan 2024";
        h.OtherPaymentDetails = "Gaji Jan 2024";
    } else if (key == u"PHBMMY_5") {
        h.CompanyID = "TESSALYCORP";
        h.PayerReference = "PAY-2024-01";
        h.DebitDesc = "Salary Jan 2024";
        h.RecipientRef = "Salary January 2024";
        h.ChargesBorneBy = "01";
    } else if (bank == u"PHBMMY") {
        // Reached by PHBMMY keys other than 2, 3 and 5, which have their own branches above.
        h.RecipientRef = "Salary Jan 2024";
    } else if (key == u"HLBBMY_0") {
        // Kept apart from the last branch so that this key gets no other payment details.
        h.RecipientRef = "Salary Jan 2024";
    } else if (bank == u"AFBQMY" || bank == u"PCBCMY" || bank == u"HLBBMY") {
        h.RecipientRef = "Salary Jan 2024";
        h.OtherPaymentDetails = "Gaji Jan 2024";
    }
}

// The entry, counted from 0, matters for MHCBMY_0 alone: its first entry needs a credit at MHCBMY,
// the later ones a credit at another bank.
QString CreditBank(const QString& key, int entry)
{
    if (key == u"MHCBMY_0")
        return entry == 0 ? QStringLiteral("MHCBMY") : QStringLiteral("ARBKMY");
    if (key == u"PHBMMY_2")
        return QStringLiteral("PHBMMY");
    if (key == u"RHBBMY_1" || key == u"RHBBMY_3")
        return QStringLiteral("RHBBMY");
    if (key == u"MSSHMY_0")
        return QStringLiteral("MSSHMY");
    if (key == u"BSNAMY_0")
        return QStringLiteral("BSNAMY");
    return QStringLiteral("ARBKMY");
}

// Banks stand in the order of the first entry that needs them: three entries of MHCBMY_0 give
// MHCBMY, ARBKMY. Zero entries give an empty list.
QStringList CreditBanks(const QString& key, int entries)
{
    QStringList banks;
    for (int e = 0; e < entries; ++e)
        if (!banks.contains(CreditBank(key, e)))
            banks << CreditBank(key, e);
    return banks;
}

// Both numbers start with 1140 and have no separators, so callers can insert their own after the
// fourth digit.
QString CreditAccount(const QString& bank)
{
    // BSN checks the last of sixteen digits.
    return bank == u"BSNAMY" ? QStringLiteral("1140123456789012") : QStringLiteral("11401234");
}

TGiroFormat_Detail& AddCredit(TGiroFormat& doc, const QString& name, Currency amount, const QString& bank)
{
    // Bank and account are overwritten afterwards, so this call must come first. For ARBKMY the
    // result is the same "1140-1234" again.
    TGiroFormat_Detail& d = AddAmBankCredit(doc, name, amount);
    d.Bank = bank;
    d.AccNo = CreditAccount(bank).insert(4, u'-');
    return d;
}

// Each credit added here has the same IC and the code E009, which a row of the fixture uses as
// well; a test that tells credits apart must go by name or set its own code. E-mail, mobile and
// passport are not set.
TGiroFormat_Detail& AddAmBankCredit(TGiroFormat& doc, const QString& name, Currency amount)
{
    TGiroFormat_Detail& d = doc.NewDetail();
    d.AccName = name;
    d.Bank = "ARBKMY";
    d.AccNo = "1140-1234";
    d.Amount = amount;
    d.NewIC = "880808-08-8888";
    d.Nationality = "MY";
    d.Code = "E009";
    return d;
}

// Meant for two documents, one per value of controlCharacters, whose output is then compared. Call
// it once per document, since a second call appends the suffix to the header again.
void AddTwin(TGiroFormat& doc, bool controlCharacters, const QString& bank)
{
    // The delimiters of the delimited files too, except in the e-mail, where
    // a comma separates two addresses.
    const QString x = controlCharacters ? QStringLiteral("\r\n\t|~,") : QStringLiteral("QRSTUV");
    // Both variants have equal length, three characters here and six in the text above, so a
    // layout that cuts or pads to a width does so at the same place in either twin.
    const QString e = controlCharacters ? QStringLiteral("\r\n\t") : QStringLiteral("QRS");
    // One arg call fills both places: "AliQRSTUV BaQRSTUVba".
    TGiroFormat_Detail& d = AddCredit(doc, QStringLiteral("Ali%1 Ba%1ba").arg(x), 321.09_cur, bank);
    d.Code = QStringLiteral("E9%19").arg(x);
    d.Email = QStringLiteral("ali%1@x.com").arg(e);
    // Takes the place of the hyphenated number from AddCredit: "1140QRSTUV1234", whose digits are
    // still the plain account.
    d.AccNo = CreditAccount(bank).insert(4, x);
    TGiroFormat_Header& h = doc.Header();
    // RHB's AutoCredit reads its customer ID as a number (its own test shows
    // the run stop on anything else).
    if (bank != u"RHBBMY")
        h.ClientCode += x;
    // Fields that are still empty receive the suffix as their whole text, so a field the key's
    // settings never touched is tried too. Fields not listed, such as CompanyCode and
    // OriginationPointID, keep their values.
    for (QString* text : {&h.CompanyName, &h.Description1, &h.DebitRef, &h.DebitDesc, &h.RecipientRef, &h.OtherPaymentDetails,
             &h.PIRRefNo, &h.ClientBatchID, &h.CustomerRefNo, &h.AccName, &h.PayerReference,
             &h.PaymentDetails1, &h.PaymentDetails2, &h.CompanyID, &h.CompanyIDBIB, &h.EmployerNo})
        *text += x;
}
