// Worked values of the banks' EPF, SOCSO and EIS files: the fields where a
// layout's rule shows, read from the files themselves.

#include <gtest/gtest.h>

#include <QtCore/QLocale>
#include <functional>

#include "Contrib.Fixture.h"
#include "Export.Clock.h"
#include "Export.Text.h"
#include "Export.XlsxReader.h"
#include "Golden.h"
#include "Hash.MBBEMY.h"

namespace {

// The Run helpers below pin the export clock to this moment. Expected names such as
// EPF_880123_20042024_001.CSV carry its date, so another day here changes those literals too.
const TDateTime kCasesToday = TDateTime::EncodeDateTime(2024, 4, 20, 9, 15, 0);

// Looks the key up in the catalog, builds the exporter for the document and executes it. The clock
// override is a named local, so it lasts until Execute has returned; as an unnamed temporary it
// would end before the export starts.
TExportFile RunEPF(const QString& key, const EPFA::TA& a)
{
    TExportClockOverride clock(kCasesToday);
    return EPFA::TExport_ACatalog::Get(key)(a)->Execute();
}

TExportFile RunSOCSO(const QString& key, const SOCSO8A::T8A& a)
{
    TExportClockOverride clock(kCasesToday);
    return SOCSO8A::TExport_8ACatalog::Get(key)(a)->Execute();
}

TExportFile RunEIS(const QString& key, const EIS_Lampiran1::TLampiran1& a)
{
    TExportClockOverride clock(kCasesToday);
    return EIS_Lampiran1::TExport_Lampiran1Catalog::Get(key)(a)->Execute();
}

// Gives the message of the Exception that fn throws, or an empty string when fn returns normally.
// A comparison with a non-empty message therefore also fails when nothing is thrown. Exceptions of
// other types pass through to the test.
QString ErrorOf(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

TEST(EPFBankFiles, WagesAndMemberNumbersOfTheFormAFiles)
{
    // Wages of RM 2,345.67: whole ringgit times 100, but AmBank writes sen.
    // An EPF number above 2,147,483,647 is written as it is.
    EPFA::TA a;
    FillEPF(a);
    struct TCase {
        const char* key;
        // Positions count from zero, as QByteArray::mid takes them, so 166 is the 167th byte of
        // the record. In 15 bytes, 2345.67 is cut to 2345, times 100 is 234500, with nine zeros in
        // front; AmBank keeps the 67 sen.
        int wagesPos, wagesWidth;
        QByteArray wages;
    } cases[] = {
        { "CIBBMY_0_EPF_0", 166, 15, "000000000234500" },
        { "PBBEMY_0_EPF_0", 166, 15, "000000000234500" },
        { "ARBKMY_0_EPF_0", 166, 15, "000000000234567" },
        { "OCBCMY_0_EPF_0", 170, 17, "00000000000234500" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const QList<QByteArray> records = Records(RunEPF(c.key, a).Data);
        EXPECT_EQ(records[1].mid(c.wagesPos, c.wagesWidth), c.wages);
        // 2147483648 is one above the highest signed 32-bit integer, so a conversion through int
        // would spoil it. Its ten digits take nine zeros to fill the 19 bytes.
        EXPECT_EQ(records[2].mid(2, 19), "0000000002147483648");
    }
    // UOB has one more record before its members, the one whose rates the next test reads, so the
    // second member stands at index 3 and not 2.
    EXPECT_EQ(Records(RunEPF("UOVBMY_0_EPF_0", a).Data)[3].mid(2, 19), "0000000002147483648");
}

TEST(EPFBankFiles, ContributionMonthRatesAndInitials)
{
    EPFA::TA a;
    FillEPF(a);
    // RHB Reflex: wage month March 2024, contributed for April 2024.
    const TExportFile reflex = RunEPF("RHBBMY_0_EPF_1", a);
    EXPECT_EQ(reflex.FileName, "EPF_March_2024_01.txt");
    EXPECT_EQ(Records(reflex.Data)[1].mid(21, 6), "042024");
    // UOB: rates in hundredths of a per cent; an eight-digit member number
    // with eleven zeros in front.
    const QList<QByteArray> uob = Records(RunEPF("UOVBMY_0_EPF_0", a).Data);
    // The four digits have two implied decimals: 1300 reads as 13.00 per cent, and 1100 below as
    // 11.00.
    EXPECT_EQ(uob[1].mid(35, 4), "1300");
    EXPECT_EQ(uob[1].mid(39, 4), "1100");
    EXPECT_EQ(uob[2].mid(2, 19), "0000000000012345678");
    // Alliance: December 2023 is contributed in January 2024, "0124"; the
    // initial "a.b." keeps its letters.
    a.Header().Year = 2023;
    // December is the month where adding one must also carry the year. The document is shared
    // within this test, so the March runs above have to come before this change.
    a.Header().Month = 12;
    const QList<QByteArray> alliance = Records(RunEPF("MFBBMY_0_EPF_0", a).Data);
    EXPECT_EQ(alliance[1].mid(20, 4), "0124");
    // The points are dropped, the letters raised to capitals, and a blank fills the third byte.
    EXPECT_EQ(alliance[2].mid(22, 3), "AB ");
    // The CIMB name takes the process date, the indicator and the sequence.
    a.Header().ProcessDate = TDateTime::EncodeDate(2024, 1, 15);
    // Zero still takes two digits, hence the 00 at the end of the name. The date in that name is
    // 15 January from the header, not the pinned 20 April.
    a.Header().SeqNo = 0;
    EXPECT_EQ(RunEPF("CIBBMY_0_EPF_0", a).FileName, "CIMB_FormA20240115_N_00.txt");
}

TEST(EPFBankFiles, AStateCodeThatIsNoNumberStopsTheRun)
{
    // An empty code, a word, and the digit one followed by the letter O. The last would pass as 1
    // in a conversion that stops at the first character it cannot read, so the whole text has to
    // be a number.
    for (const char* stateCode : { "", "Selangor", "1O" }) {
        EPFA::TA a;
        FillEPF(a);
        a.Header().StateCode = stateCode;
        for (const char* key : { "CIBBMY_0_EPF_0", "PBBEMY_0_EPF_0", "ARBKMY_0_EPF_0", "HLBBMY_0_EPF_0", "HLBBMY_2_EPF_0" })
            EXPECT_THROW(RunEPF(key, a), EConvertError) << key << " " << stateCode;
    }
}

TEST(SOCSOBankFiles, TheEmployerNumberOfTheContributionMonth)
{
    // June 2014 takes the old number, cut to its nine characters where the
    // layout says so; July 2014 the new one.
    struct TCase {
        int month;
        // The old number A123456789 has ten characters. ConnectBIZ keeps them; ePayment cuts to
        // nine; NetPayroll cuts to nine and adds three blanks to fill its 12 bytes. The new number
        // is 12 characters long and stands uncut in each.
        QString netPayroll, connectBIZ, ePayment;
    } cases[] = {
        { 6, "A12345678   ", "A123456789", "A12345678" },
        { 7, "E1000012345Z", "E1000012345Z", "E1000012345Z" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        SOCSO8A::T8A a;
        FillSOCSO(a);
        a.Header().Year = 2014;
        a.Header().Month = c.month;
        EXPECT_EQ(QString::fromLatin1(RunSOCSO("ARBKMY_0_SOCSO_0", a).Data.left(12)), c.netPayroll);
        const TXlsxReader biz(RunSOCSO("HLBBMY_0_SOCSO_0", a).Data);
        EXPECT_EQ(biz.Cell(0, "B2")->Value, c.connectBIZ);
        EXPECT_EQ(biz.Cell(0, "C2")->Value, c.connectBIZ);
        EXPECT_EQ(TXlsxReader(RunSOCSO("HLBBMY_2_SOCSO_0", a).Data).Cell(0, "B1")->Value, c.ePayment);
    }
}

TEST(SOCSOBankFiles, AllianceMovementCodesAtTheEdgesOfTheMonth)
{
    const auto d = [](int y, int m, int day) { return TDateTime::EncodeDate(y, m, day); };
    struct TCase {
        // A default TDateTime stands for no resignation. The wage month is March 2024, and a date
        // outside it leaves the nine bytes blank. The resignation one millisecond before April
        // still counts, so a comparison with midnight of 31 March would lose it. In the last case
        // the resignation falls in April, so the joining date of 2 March is written after all.
        TDateTime join, resign;
        QByteArray movement; // the date, then the code
    } cases[] = {
        { d(2024, 3, 1), TDateTime(), "01032024B" },                                          // the first day
        { d(2024, 2, 29), TDateTime(), "         " },                                         // the day before
        { d(2020, 1, 1), TDateTime::EncodeDateTime(2024, 3, 31, 23, 59, 59, 999), "31032024H" }, // the last moment
        { d(2020, 1, 1), d(2024, 4, 1), "         " },                                        // the next month
        { d(2024, 3, 2), d(2024, 3, 30), "30032024H" },                                       // both: leaving wins
        { d(2024, 3, 2), d(2024, 4, 1), "02032024B" },
    };
    for (const auto& c : cases) {
        SOCSO8A::T8A a;
        FillSOCSO(a);
        a.Details(0).JoinDate = c.join;
        a.Details(0).ResignDate = c.resign;
        EXPECT_EQ(Records(RunSOCSO("MFBBMY_0_SOCSO_0", a).Data)[1].mid(224, 9), c.movement);
    }
}

TEST(BankFiles, RHBBulkPayHashTotals)
{
    // The last four characters of the member number (EPF) or the identity
    // (SOCSO) times the member's two shares as the record writes them (a
    // share of 10.005 is 10.01); a passport ending in a letter adds nothing;
    // the total is written as short as it is exact.
    struct TCase {
        // Traced: 0100 is 100, times 10 + 5 gives 1500. With 10.005 the written shares are 10.01 +
        // 5 = 15.01, giving 1501, where the unrounded sum would give 1500.5. 0123 times 100.50
        // gives 12361.5. The passport ends in 567X, which is no number, so its term is 0.
        QString number;
        Currency employee, employer;
        QString hash;
    } cases[] = {
        { "850101-14-0100", 10_cur, 5_cur, "1500" },
        { "850101-14-0100", 10.005_cur, 5_cur, "1501" },
        { "850101-14-0123", 100_cur, 0.50_cur, "12361.5" },
        { "A1234567X", 10_cur, 5_cur, "0" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number.toStdString());
        SOCSO8A::T8A s;
        FillSOCSO(s);
        // A document of one member under the fixture's header, so that the total in the last
        // record is exactly that member's term.
        SOCSO8A::T8A one;
        one.Header() = s.Header();
        SOCSO8A::T8A_Detail& d = one.NewDetail();
        d.Name = "Ali";
        (c.number.startsWith(u'A') ? d.Passport : d.NewIC) = c.number;
        d.EmployeeSOCSO = c.employee;
        d.EmployerSOCSO = c.employer;
        EXPECT_EQ(Records(RunSOCSO("RHBBMY_1_SOCSO_0", one).Data).last().split(',').value(4), c.hash.toLatin1());

        // The EPF hash is taken from the member number, so the passport case has no EPF
        // counterpart.
        if (c.number.startsWith(u'A'))
            continue;
        EPFA::TA e;
        FillEPF(e);
        EPFA::TA member;
        member.Header() = e.Header();
        EPFA::TA_Detail& m = member.NewDetail();
        m.Name = "Ali";
        // The member number borrows the last four digits of the identity, for instance 12340100,
        // so both files must arrive at the same hash.
        m.EPFNo = "1234" + c.number.right(4);
        m.EmployeeEPF = c.employee;
        m.EmployerEPF = c.employer;
        EXPECT_EQ(Records(RunEPF("RHBBMY_1_EPF_0", member).Data).last().split(',').value(4), c.hash.toLatin1());
    }
}

TEST(BankFiles, MaybankHashTotalsAddTheTermsOfEveryRecord)
{
    using namespace ExportText;
    // HRPay: the shares in whole ringgit and the member number as written.
    EPFA::TA a;
    FillEPF(a);
    int64_t epf = 0;
    for (int i = 0; i < a.DetailCount(); ++i) {
        const EPFA::TA_Detail& d = a.Details(i);
        // The shares are converted one by one and then added, as they stand in separate fields.
        // Two shares of 10.60 show the difference: their sum 21.20 has 21 whole ringgit, while two
        // conversions give 20 by cutting or 22 by rounding to the nearest. The second argument is
        // the member's position, counted from 1, so the order of the members matters to the call.
        epf += THash_MBBEMY::HashAmount(Currency::FromUnits(WholeRinggit(d.EmployeeEPF) + WholeRinggit(d.EmployerEPF)), i + 1);
        epf += THash_MBBEMY::HashString(First(Digits(d.EPFNo), 8), i + 1);
    }
    EXPECT_EQ(Records(RunEPF("MBBEMY_1_EPF_0", a).Data).last().mid(61, 15).toLongLong(), epf);
    // Universal Payment: the member number of field 8.
    int64_t epfUP = 0;
    for (int i = 0; i < a.DetailCount(); ++i)
        epfUP += THash_MBBEMY::HashString(First(Digits(a.Details(i).EPFNo), 19), i + 1);
    EXPECT_EQ(Records(RunEPF("MBBEMY_0_EPF_0", a).Data).last().split('|').value(7).toLongLong(), epfUP);

    // SOCSO HRPay: the two shares and the SOCSO number as written.
    SOCSO8A::T8A s;
    FillSOCSO(s);
    int64_t socso = 0;
    int64_t empty = 0;
    for (int i = 0; i < s.DetailCount(); ++i) {
        const SOCSO8A::T8A_Detail& d = s.Details(i);
        // As for EPF, each share is brought to its written sen before the two are added.
        socso += THash_MBBEMY::HashAmount(WrittenSen(d.EmployeeSOCSO) + WrittenSen(d.EmployerSOCSO), i + 1);
        socso += THash_MBBEMY::HashString(First(UpperAlnum(d.SOCSONo), 9), i + 1);
        empty += THash_MBBEMY::HashString(QString(), i + 1);
    }
    EXPECT_EQ(Records(RunSOCSO("MBBEMY_1_SOCSO_0", s).Data).last().mid(61, 15).toLongLong(), socso);
    // Universal Payment of SOCSO and EIS: an empty text for every record.
    EXPECT_EQ(Records(RunSOCSO("MBBEMY_0_SOCSO_0", s).Data).last().split('|').value(7).toLongLong(), empty);
    EIS_Lampiran1::TLampiran1 e;
    FillEIS(e);
    // The expected sum was built over the SOCSO members, so the comparison relies on both fixtures
    // holding equally many members.
    EXPECT_EQ(Records(RunEIS("MBBEMY_0_EIS_0", e).Data).last().split('|').value(7).toLongLong(), empty);
}

TEST(BankFiles, AmBankAutoPayStopsOnAMemberItCannotPay)
{
    // EPF and SOCSO stop the run at the first such member; EIS leaves the
    // member out with the same line (see its golden file).
    struct TCase {
        // Index into the fixture's members. The names in the messages depend on it, and the same
        // table serves EPF and SOCSO, so both fixtures must keep these members at 1 and 2. The
        // lower-case mbbemy shows that a bank code must match in case as well.
        int detail;
        QString bank, account, message;
    } cases[] = {
        { 2, "mbbemy", "8601-234567", QString::fromUtf8("[陈大文]: Bank code not found") },
        { 2, "XXXXMY", "8601-234567", QString::fromUtf8("[陈大文]: Bank code not found") },
        { 1, "", "3012-3456-789", QStringLiteral("[%1]: Bank and bank account number cannot leave blank").arg(kLongName) },
        { 1, "PHBMMY", "", QStringLiteral("[%1]: Bank and bank account number cannot leave blank").arg(kLongName) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bank.toStdString());
        EPFA::TA a;
        FillEPF(a);
        a.Details(c.detail).Bank = c.bank;
        a.Details(c.detail).BankAccNo = c.account;
        EXPECT_EQ(ErrorOf([&] { RunEPF("ARBKMY_1_EPF_0", a); }), c.message);
        SOCSO8A::T8A s;
        FillSOCSO(s);
        s.Details(c.detail).Bank = c.bank;
        s.Details(c.detail).BankAccNo = c.account;
        EXPECT_EQ(ErrorOf([&] { RunSOCSO("ARBKMY_1_SOCSO_0", s); }), c.message);
    }
}

TEST(BankFiles, NamesFromTypedTextStayInTheChosenFolder)
{
    // A corporate code or company name with a path in it names a file in the
    // folder the user chose, never elsewhere; one with a control character
    // names no file at all.
    struct TCase {
        // The expected names lose the prefix along with the folders: EPF_ stands before the last
        // slash, so ../../x leaves x_20042024_001.CSV. A backslash separates folders just like a
        // slash. The Alliance name takes the first word of the company name only, so a/b Sdn gives
        // b.txt.
        QString text, rhb, alliance;
    } cases[] = {
        { "880123", "EPF_880123_20042024_001.CSV", "SCEF_880123.txt" },
        { "../../x", "x_20042024_001.CSV", "x.txt" },
        { "a/b Sdn", "b Sdn_20042024_001.CSV", "b.txt" },
        { "..\\x y", "x y_20042024_001.CSV", "x.txt" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EPFA::TA a;
        FillEPF(a);
        a.Header().CorporateCode = c.text;
        EXPECT_EQ(RunEPF("RHBBMY_1_EPF_0", a).FileName, c.rhb);
        SOCSO8A::T8A s;
        FillSOCSO(s);
        s.Header().CompanyName = c.text;
        EXPECT_EQ(RunSOCSO("MFBBMY_0_SOCSO_0", s).FileName, c.alliance);
    }
    EPFA::TA a;
    FillEPF(a);
    a.Header().CorporateCode = "88\n0123";
    // This refusal reaches the caller as an exception, unlike an amount too wide for its field,
    // which comes back as a status text with empty data.
    EXPECT_THROW(RunEPF("RHBBMY_1_EPF_0", a), EUserError);
}

TEST(BankFiles, AmountsTooWideForTheirFieldRefuseTheFile)
{
    struct TCase {
        const char* key;
        // Each case builds its own filled document when it is run, so a value changed for one key
        // does not reach the next.
        std::function<TExportFile()> run;
        QString failure;
    } cases[] = {
        { "MFBBMY_0_SOCSO_1",
            [] {
                SOCSO8A::T8A s;
                FillSOCSO(s);
                s.Details(0).Contribution = 112.35_cur;
                return RunSOCSO("MFBBMY_0_SOCSO_1", s);
            },
            "[Tan Ah Kow, Jimmy]: Failed (Contribution 112.35 does not fit in 4 characters)" },
        { "RHBBMY_0_SOCSO_1",
            [] {
                SOCSO8A::T8A s;
                FillSOCSO(s);
                // Neither share is too wide alone; their sum is. 100 would fit four characters as
                // ringgit, but in sen it is 10000, so 99.99 is the highest contribution the field
                // takes.
                s.Details(0).EmployeeSOCSO = 30_cur;
                s.Details(0).EmployerSOCSO = 70_cur;
                return RunSOCSO("RHBBMY_0_SOCSO_1", s);
            },
            "[Tan Ah Kow, Jimmy]: Failed (Contribution 100 does not fit in 4 characters)" },
        { "RHBBMY_0_EPF_1",
            [] {
                EPFA::TA a;
                FillEPF(a);
                // Six digits even as whole ringgit, one more than the field holds.
                a.Details(0).EmployerEPF = 100000_cur;
                return RunEPF("RHBBMY_0_EPF_1", a);
            },
            "[Tan Ah Kow, Jimmy]: Failed (Employer EPF 100000 does not fit in 5 characters)" },
        { "CIBBMY_0_EPF_0",
            [] {
                EPFA::TA a;
                FillEPF(a);
                a.Details(0).EPFNo = "12345678901234567890";
                return RunEPF("CIBBMY_0_EPF_0", a);
            },
            "[Tan Ah Kow, Jimmy]: Failed (Member EPF number 12345678901234567890 does not fit in 19 characters)" },
        { "UOVBMY_0_SOCSO_0",
            [] {
                SOCSO8A::T8A s;
                FillSOCSO(s);
                // The batch number belongs to the header, so the expected message has no member
                // name in front. 99 is the highest that fits.
                s.Header().BatchNo = 100;
                return RunSOCSO("UOVBMY_0_SOCSO_0", s);
            },
            "Failed (Batch number 100 does not fit in 2 characters)" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const TExportFile f = c.run();
        // One bad value refuses the whole file: the other members are sound, yet no bytes come
        // back and none counts as a success. The failure must be the first line of the status, and
        // the line break in the comparison makes sure the message ends there.
        EXPECT_TRUE(f.Data.isEmpty());
        EXPECT_EQ(f.SuccessCount, 0);
        EXPECT_TRUE(f.Status.startsWith(c.failure + "\r\n")) << f.Status.toStdString();
    }
}

TEST(BankFiles, FilesOfNoMembers)
{
    struct TCase {
        const char* key;
        std::function<QByteArray()> run;
        QByteArray expected;
    } cases[] = {
        { "MFBBMY_0_EIS_0",
            [] {
                EIS_Lampiran1::TLampiran1 a;
                FillEIS(a);
                EIS_Lampiran1::TLampiran1 empty;
                empty.Header() = a.Header();
                // Copying the header brings the fixture's total with it. It is cleared here to
                // agree with a document of no members, whose T record is expected to hold only
                // zeros.
                empty.Header().Total = Currency();
                return RunEIS("MFBBMY_0_EIS_0", empty).Data;
            },
            "HEIS12A  \r\nT000000000000000000000" },
        { "UOVBMY_0_EIS_0",
            [] {
                EIS_Lampiran1::TLampiran1 a;
                FillEIS(a);
                EIS_Lampiran1::TLampiran1 empty;
                empty.Header() = a.Header();
                return RunEIS("UOVBMY_0_EIS_0", empty).Data;
            },
            "H1504202401UOB000000015042024" + QByteArray(21, '0') + "00001\r\n" },
        { "ARBKMY_1_EIS_0",
            [] {
                EIS_Lampiran1::TLampiran1 a;
                FillEIS(a);
                EIS_Lampiran1::TLampiran1 empty;
                empty.Header() = a.Header();
                return RunEIS("ARBKMY_1_EIS_0", empty).Data;
            },
            "" },
        { "MBBEMY_0_SOCSO_0",
            [] {
                SOCSO8A::T8A a;
                FillSOCSO(a);
                SOCSO8A::T8A empty;
                empty.Header() = a.Header();
                // Only the closing record is compared. It is written even without members, and
                // last() needs at least one record to read.
                return Records(RunSOCSO("MBBEMY_0_SOCSO_0", empty).Data).last();
            },
            "99|0.00|0.00|0|0|0|0.00|0|" + QByteArray(19, '|') },
        { "MBBEMY_1_EPF_0",
            [] {
                EPFA::TA a;
                FillEPF(a);
                EPFA::TA empty;
                empty.Header() = a.Header();
                // The T, 75 zeros and the M make 77 bytes. The hash total read at 61 to 75 in the
                // Maybank test lies within those zeros, so it must be zero here as well.
                return Records(RunEPF("MBBEMY_1_EPF_0", empty).Data).last().left(77);
            },
            "T" + QByteArray(75, '0') + "M" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.run(), c.expected);
    }
}

TEST(BankFiles, PointsAndEnglishMonthsWhateverTheLocale)
{
    EPFA::TA a;
    FillEPF(a);
    const TExportFile reflex = RunEPF("RHBBMY_0_EPF_1", a);
    const TExportFile affin = RunEPF("PHBMMY_1_EPF_0", a);
    // The default locale belongs to the whole process, so the two reference files are made before
    // it changes. In Malay the month would be Mac instead of March.
    QLocale::setDefault(QLocale(QLocale::Malay, QLocale::Malaysia));
    const TExportFile localReflex = RunEPF("RHBBMY_0_EPF_1", a);
    const TExportFile localAffin = RunEPF("PHBMMY_1_EPF_0", a);
    // Set back before the checks, so that tests run later in the same process do not inherit the
    // Malay locale.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(localReflex.FileName, "EPF_March_2024_01.txt");
    EXPECT_EQ(localReflex.Data, reflex.Data);
    EXPECT_EQ(localAffin.Data, affin.Data);
    // Equal files would also pass if both runs wrote the amount wrongly in the same way, so the
    // point, and the lack of a thousands separator, are checked on the text itself.
    EXPECT_TRUE(affin.Data.contains(",2345.67,"));
}

} // namespace
