// Posting a pay run: journal and voucher lines, the posting template and
// its INI text, the chart-of-accounts text, and the documents built from
// employees' pay lines.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

#include "Errors.h"
#include "Payroll.Accounting.h"

using namespace Accounting;

namespace {

// Amounts are written as text, so an expected value such as -385.0001 is parsed as a decimal and
// never passes through a floating-point literal.
Currency RM(const char* text) { return Currency::Parse(QString::fromLatin1(text)); }

// A file that cannot be opened reads as "<missing>", which keeps it apart from one that exists but
// is empty.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Files may not grow beyond the limit while it lives: a write past it fails
// as on a full disk.
class TAccountingFileSizeLimit {
public:
    // The limit belongs to the whole process, so while the object lives it applies to any file the
    // process writes, not just the ones under test. Keep its scope as short as possible.
    explicit TAccountingFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &FOld);
        // The signal has to be ignored before the limit is lowered: by default SIGXFSZ ends the
        // process, while an ignored one lets the write return an error that the code under test
        // can handle.
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = FOld;
        // Just the soft limit is lowered. The hard limit stays as it was, since an unprivileged
        // process that lowers it cannot raise it again and the destructor could not restore the
        // old state.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undone in reverse order: the limit is lifted while the signal is still ignored, so there is
    // no moment when the small limit meets the default handler.
    ~TAccountingFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &FOld);
        std::signal(SIGXFSZ, FOldHandler);
    }

private:
    rlimit FOld {};
    void (*FOldHandler)(int) = nullptr;
};

} // namespace

// Add nets the new amount against what the line already holds and puts the result on the side its
// sign calls for, so a line never shows a debit and a credit together.
TEST(AccountingLines, JournalLineKeepsItsNetValueOnOneSide)
{
    struct TCase {
        std::vector<const char*> adds;
        const char* dr;
        const char* cr;
    };
    // The last case goes through both sides: 30 is a debit of 30, -50 turns it into a credit of
    // 20, and 5 brings that down to a credit of 15. Amounts that cancel out leave zero on both
    // sides.
    const TCase cases[] = {
        { {}, "0", "0" },
        { { "100" }, "100", "0" },
        { { "100", "-100" }, "0", "0" },
        { { "-40" }, "0", "40" },
        { { "-40", "50" }, "10", "0" },
        { { "30", "-50", "5" }, "0", "15" },
    };
    for (const auto& c : cases) {
        TJE_Detail d;
        for (const char* a : c.adds)
            d.Add(RM(a));
        EXPECT_EQ(d.localdr, RM(c.dr)) << c.adds.size();
        EXPECT_EQ(d.localcr, RM(c.cr)) << c.adds.size();
    }
    // A voucher line keeps the signed sum.
    TPV_Detail v;
    // -40 + 50 - 25.5 gives -15.5, and the minus stays in the one amount; a journal line would
    // show it as a credit of 15.5.
    for (const char* a : { "-40", "50", "-25.5" })
        v.Add(RM(a));
    EXPECT_EQ(v.amount, RM("-15.5"));
    EXPECT_EQ(TJE().GetDocType(), "JE");
    EXPECT_EQ(TPV().GetDocType(), "PV");
}

// The account is looked up under "type.code" first and under the bare type next; when neither
// gives one the answer is an empty string, not an exception.
TEST(AccountingTemplate, AccountOfTakesTheCodeThenTheType)
{
    TTemplate t;
    // The entries are picked for their edges: two keys that differ by case alone, a key with an
    // empty account, a key given twice, and the types OT and PM, which have no entry of their own
    // to fall back on.
    t.AddMap("Map1", { { "AL", "500" }, { "AL.MEAL", "510" }, { "AL.meal", "520" }, { "AL.GIFT", "" }, { "OT.X", "600" }, { "OT.X", "601" },
                         { "PM.BANK", "300" } });
    struct TCase {
        const char* map;
        const char* type;
        const char* code;
        const char* account;
    };
    const TCase cases[] = {
        { "Map1", "AL", "MEAL", "510" },
        { "Map1", "AL", "meal", "520" },
        { "Map1", "AL", "Meal", "500" }, // keys compare with case
        { "Map1", "AL", "TRAVEL", "500" },
        { "Map1", "AL", "GIFT", "500" }, // an empty account falls back to the type's
        { "Map1", "OT", "X", "600" },    // the first of two equal keys
        { "Map1", "OT", "Y", "" },
        { "Map1", "PM", "BANK", "300" },
        { "Map1", "PM", "CASH", "" },
        { "Map2", "AL", "MEAL", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(t.AccountOf(c.map, c.type, c.code), c.account) << c.map << " " << c.type << "." << c.code;
    // Asking for a map that was never added gives an empty one.
    EXPECT_TRUE(t.MapOf("Map2").empty());
    // AddMap keeps the entries as given, the repeated OT.X and the empty AL.GIFT among them, so
    // the count is 7. Picking the first of two equal keys is left to the lookup.
    EXPECT_EQ(t.MapOf("Map1").size(), 7u);
    // A map name can be added once. The second call is refused though it brings no entries, so a
    // map cannot be replaced by adding it again.
    EXPECT_THROW(t.AddMap("Map1", {}), EDuplicateKey);
}

// A map is a section that a task names under its Map key. Section and key names are matched
// without regard to case here, unlike the keys of AccountOf.
TEST(AccountingTemplate, ReadsTasksAndTheirMapsFromIniText)
{
    TTemplate t;
    // The text mixes CRLF, LF and lone CR as line ends, and each of them ends a line. Blanks
    // around "=" are dropped, and a line is split at its first "=", so PM.BANK keeps "300=A" as
    // its account.
    t.LoadFromText("[Map1]\r\n"
                   "AL=500\r\n"
                   "AL.MEAL = 510\r\n"
                   "al.meal=999\r\n" // the same key to the INI: the first stays
                   "PM.BANK=300=A\r\n"
                   "\r\n"
                   "[Ignored]\r\n"
                   "X=1\r\n"
                   "[TemplateTask1]\r\n"
                   "map=MAP1\r\n"
                   "DocType=JE\r\n"
                   "GroupBy=Department\r\n"
                   "Merge=PICode\r\n"
                   "GenerateEmployerJE=TRUE\r\n"
                   "MultipleEmployerJE=yes\r\n"
                   "DocType=PV\r\n"
                   "[Second]\n"
                   "Map=MAP1\n"
                   "ProjectInfo=Job\n"
                   "GenerateEmployerJE=true\n"
                   "[Third]\r"
                   "Map=Missing\r");
    const auto& tasks = t.GetTasks();
    // Three of the five sections become tasks. Map1 and Ignored have no Map key and are not tasks.
    ASSERT_EQ(tasks.size(), 3u);
    // The members stand in the order name, map, DocType, GroupBy, Merge, ProjectInfo and the two
    // employer flags. JE wins over the later DocType=PV because the first of two equal keys stays.
    // TRUE counts as true in any case, but "yes" does not, so the last flag is false.
    EXPECT_EQ(tasks[0], (TTemplateTask { "TemplateTask1", "MAP1", "JE", "Department", "PICode", "", true, false }));
    EXPECT_EQ(tasks[1], (TTemplateTask { "Second", "MAP1", "", "", "", "Job", true, false }));
    // A task whose map has no section is still read. It keeps the name it gave, and the map behind
    // that name is empty.
    EXPECT_EQ(tasks[2], (TTemplateTask { "Third", "Missing", "", "", "", "", false, false }));
    // Two tasks naming one map share it; the map is read once.
    EXPECT_EQ(t.MapOf("MAP1"), (TAccountMap { { "AL", "500" }, { "AL.MEAL", "510" }, { "PM.BANK", "300=A" } }));
    EXPECT_TRUE(t.MapOf("Missing").empty());
    EXPECT_EQ(t.AccountOf("MAP1", "PM", "BANK"), "300=A");
}

TEST(AccountingTemplate, SavedTemplateLoadsBackTheSame)
{
    TTemplate t;
    // This map holds what a plain INI writer could lose: a repeated key, an account with "=" in it
    // and a code made of dashes.
    t.AddMap("Map1", { { "AL", "500" }, { "AL.MEAL", "510" }, { "AL.MEAL", "511" }, { "PM.BANK", "300=A" }, { "ER.----", "2100" } });
    t.AddMap("Map2", { { "WA", "400" } });
    t.AddTasks({ { "TemplateTask1", "Map1", "PV", "Branch", "Type", "Project", true, true }, { "Other", "Map2", "JE", "", "", "", false, false } });
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("posting.ini");
    t.SaveToFile(path);
    // The saved form is pinned down to the order of the keys, the CRLF line ends and the spelling
    // "True". It is searched for rather than compared whole because the file holds the maps and
    // the other task too.
    EXPECT_TRUE(ReadAll(path).contains("[TemplateTask1]\r\nMap=Map1\r\nDocType=PV\r\nGroupBy=Branch\r\nMerge=Type\r\nProjectInfo=Project\r\n"
                                       "GenerateEmployerJE=True\r\nMultipleEmployerJE=True\r\n"));

    TTemplate back;
    back.LoadFromFile(path);
    EXPECT_EQ(back.GetTasks(), t.GetTasks());
    // The first of two equal keys is the one written, so the accounts stay.
    EXPECT_EQ(back.MapOf("Map1"), (TAccountMap { { "AL", "500" }, { "AL.MEAL", "510" }, { "PM.BANK", "300=A" }, { "ER.----", "2100" } }));
    EXPECT_EQ(back.MapOf("Map2"), t.MapOf("Map2"));
    // AL.X is in neither template, so this pair compares the fallback to the type's account; the
    // other three have entries of their own.
    for (const auto& [type, code] : { std::pair { "AL", "MEAL" }, std::pair { "PM", "BANK" }, std::pair { "ER", "----" }, std::pair { "AL", "X" } })
        EXPECT_EQ(back.AccountOf("Map1", type, code), t.AccountOf("Map1", type, code)) << type << "." << code;
    // A file that is not there is an error for the user and does not load as an empty template.
    EXPECT_THROW(back.LoadFromFile(dir.filePath("missing.ini")), EUserError);
}

// Both savers must be all or nothing: a write that breaks off midway may neither shorten the
// earlier file nor leave a partial one beside it.
TEST(AccountingFiles, ASaveThatFailsHalfWayKeepsTheEarlierFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TTemplate small;
    small.AddMap("Map1", { { "AL", "500" } });
    small.AddTasks({ { "TemplateTask1", "Map1", "JE", "", "", "", false, false } });
    TGL_ACC chart;
    chart.CompanyName = "Acme";
    chart.Accounts = { { "4000", "Salaries" } };
    const QString ini = dir.filePath("posting.ini"), gl = dir.filePath("chart.txt");
    small.SaveToFile(ini);
    chart.SaveToFile(gl);
    // The bytes are taken before the failing saves, so the comparison below covers the exact
    // content and not just what the readers make of it.
    const QByteArray iniBefore = ReadAll(ini), glBefore = ReadAll(gl);

    TTemplate big;
    TAccountMap many;
    TGL_ACC bigChart;
    // The content has to be far larger than the limit, or the saves would succeed. The shortest
    // map entry, AL.CODE0=50, is 11 characters, so 5000 entries pass 55,000 bytes against a limit
    // of 16,384.
    for (int i = 0; i < 5000; ++i) {
        many.emplace_back(QStringLiteral("AL.CODE%1").arg(i), QStringLiteral("5%1").arg(i));
        bigChart.Accounts.push_back({ QString::number(10000 + i), QStringLiteral("Account %1").arg(i) });
    }
    big.AddMap("Map1", many);
    big.AddTasks(small.GetTasks());
    {
        // The inner block ends the limit before the checks run, as it would also stop other output
        // of the process that goes to a file.
        const TAccountingFileSizeLimit limit(16 * 1024);
        EXPECT_THROW(big.SaveToFile(ini), EUserError);
        EXPECT_THROW(bigChart.SaveToFile(gl), EUserError);
    }
    EXPECT_EQ(ReadAll(ini), iniBefore);
    EXPECT_EQ(ReadAll(gl), glBefore);
    // Hidden files are listed too, so a temporary file left behind by a failed save would show up
    // here even with a name that starts with a dot. The listing is sorted by name, which puts the
    // chart first.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList { "chart.txt", "posting.ini" }));
    TTemplate back;
    back.LoadFromFile(ini);
    EXPECT_EQ(back.MapOf("Map1"), small.MapOf("Map1"));
    EXPECT_EQ(TGL_ACC::LoadFromFile(gl).Accounts, chart.Accounts);
}

// The chart's text is a marker line, header values that start with ";" and then quoted,
// comma-separated rows of code and name.
TEST(AccountingChart, ReadsAccountsAndHeaderValues)
{
    // The first three bytes are the UTF-8 byte-order mark, which must not hide the marker line
    // behind it. Line ends are mixed again. The second company name differs from the first in case
    // alone, so it counts as a repeat and is passed over, and the unknown header Other does no
    // harm.
    const QByteArray text = "\xEF\xBB\xBF?GL_ACC\r\n"
                            ";Version=2.1\r\n"
                            ";CompanyName=Tan & Sons = Partners\n"
                            ";companyname=ignored\r\n"
                            ";TimeStamp=2026-12-01T08:30:00.000Z\r"
                            ";Other=x\r\n"
                            "\"4000\",\"Salaries\"\r\n"
                            "\"4100\",\"Allowance, meal\"\r\n"
                            "\"4200\",\"The \"\"good\"\" one\"\r\n"
                            "\"4300\",\"A\",\"B\"\r\n"
                            "\"4400\"\r\n"
                            "\"5000\",\"Caf\xC3\xA9\"\r\n";
    const TGL_ACC r = TGL_ACC::FromBytes(text);
    EXPECT_EQ(r.Version, "2.1");
    EXPECT_EQ(r.CompanyName, "Tan & Sons = Partners"); // a value holding "=" stays whole
    EXPECT_EQ(r.TimeStamp, QDateTime(QDate(2026, 12, 1), QTime(8, 30), Qt::UTC));
    // A row is an account when it has exactly two fields: 4300 has three and 4400 has one, so both
    // are left out while reading carries on to 5000. Inside quotes a comma divides nothing and a
    // doubled quote stands for one.
    EXPECT_EQ(r.Accounts, (std::vector<TAccount> { { "4000", "Salaries" }, { "4100", "Allowance, meal" }, { "4200", "The \"good\" one" },
                              { "5000", QStringLiteral("Caf\u00e9") } }));

    // Without the first line nothing is read.
    for (const QByteArray& other : { QByteArray("\"4000\",\"Salaries\"\r\n"), QByteArray("?gl_acc\r\n;Version=1\r\n\"4000\",\"S\"\r\n"), QByteArray() }) {
        // The three texts lack the marker, spell it in lower case and are empty. None of them
        // raises an error, so a caller sees a wrong file as a chart without accounts.
        const TGL_ACC e = TGL_ACC::FromBytes(other);
        EXPECT_TRUE(e.Accounts.empty()) << other.constData();
        EXPECT_TRUE(e.Version.isEmpty() && e.CompanyName.isEmpty() && !e.TimeStamp.isValid()) << other.constData();
    }
}

TEST(AccountingChart, WrittenChartReadsBackTheSame)
{
    TGL_ACC c;
    c.Version = "1.0";
    // Header values are written as they are, without quoting, so "=", commas and quotes must
    // survive through the reader's split at the first "=". Account rows do quote, and double the
    // quotes inside.
    c.CompanyName = "Lim = Co, \"Best\"";
    c.TimeStamp = QDateTime(QDate(2026, 12, 18), QTime(1, 2, 3, 456), Qt::UTC);
    c.Accounts = { { "4000", "Salaries" }, { "4,1", "Meal \"A\", B" }, { "4200", QStringLiteral("\u5de5\u8d44") } };
    const QByteArray bytes = c.ToBytes();
    // Starting with the marker also shows that no byte-order mark is written. The Chinese row is
    // outside this prefix and is checked by reading it back.
    EXPECT_TRUE(bytes.startsWith("?GL_ACC\r\n;Version=1.0\r\n;CompanyName=Lim = Co, \"Best\"\r\n;TimeStamp=2026-12-18T01:02:03.456Z\r\n"
                                 "\"4000\",\"Salaries\"\r\n\"4,1\",\"Meal \"\"A\"\", B\"\r\n"))
        << bytes.constData();
    const TGL_ACC back = TGL_ACC::FromBytes(bytes);
    EXPECT_EQ(back.Accounts, c.Accounts);
    EXPECT_EQ(back.CompanyName, c.CompanyName);
    EXPECT_EQ(back.Version, c.Version);
    EXPECT_EQ(back.TimeStamp, c.TimeStamp);
}

// ---------------------------------------------------------------- documents

namespace {

// Each text is a fallback for another. An unmerged line shows desc and, without it, "Default" and
// the type; a line merged by code shows pidesc before that same default. The project "----" is
// what a line gets when a test names none.
TTran Line(int seq, const char* type, const char* code, const char* amount, const char* pidesc = "", const char* desc = "",
    const char* project = "----")
{
    return TTran(seq, type, code, QStringLiteral("Default %1").arg(QLatin1String(type)), pidesc, desc, project, "JOB", "TASK", RM(amount));
}

// Net pay is given and not worked out from the lines, so a test that checks the balance must pass
// a figure that fits them. Department and contribution code are the two things tests vary to steer
// grouping and the choice of accounts.
TEmployeePayroll Employee(const char* code, const char* department, const char* contrib, const char* netPay, std::vector<TTran> lines,
    std::vector<TTran> employer = {})
{
    TEmployeePayroll e;
    e.Employee = code;
    e.Name = QStringLiteral("Name %1").arg(QLatin1String(code));
    e.Department = department;
    e.DepartmentDesc = QStringLiteral("Dept %1").arg(QLatin1String(department));
    e.Branch = "HQ";
    e.BranchDesc = "Head office";
    e.Contrib = contrib;
    e.Description = "March 2024";
    e.PaymentMethod = "BANK";
    e.PaymentMethodDesc = "Bank transfer";
    e.Project = "----";
    e.NetPay = RM(netPay);
    e.EmployeeTrans = std::move(lines);
    e.EmployerTrans = std::move(employer);
    return e;
}

// The task comes by value and gets its name and map here, so a test fills in just the settings it
// is about.
TTemplate Template(TTemplateTask task)
{
    TTemplate t;
    // EE.A and EE.C share account 2100 while EE.B has 2101, which lets a test tell merging by
    // account from merging by code. ER.A has its own account and other contribution codes fall
    // back to ER's 6199.
    t.AddMap("Map1", { { "WA", "5000" }, { "AL", "5100" }, { "AL.MEAL", "5110" }, { "DE", "5200" }, { "EE.A", "2100" }, { "EE.B", "2101" },
                         { "EE.C", "2100" }, { "ER.A", "6100" }, { "ER", "6199" }, { "SR", "6200" }, { "SE", "2200" }, { "PE", "2300" },
                         { "HR", "6300" }, { "HA", "2400" }, { "PM.BANK", "1000" }, { "PM", "1099" } });
    task.Name = "TemplateTask1";
    task.Map = "Map1";
    t.AddTasks({ task });
    return t;
}

// "type code account dr/cr description" per line.
QStringList JournalLines(const TDoc& d)
{
    // The cast to a reference throws std::bad_cast when the document is of the other kind, so a
    // wrong type fails the test at once. VoucherLines relies on the same.
    QStringList r;
    for (const auto& l : dynamic_cast<const TJE&>(d).sdsdocdetail)
        r << QStringLiteral("%1 %2 %3 %4/%5 %6").arg(l.pitype, l.picode, l.code, l.localdr.ToString(2), l.localcr.ToString(2), l.description);
    return r;
}

QStringList VoucherLines(const TDoc& d)
{
    // A voucher line has one signed amount, so a deduction shows up with a minus where a journal
    // line would have a credit.
    QStringList r;
    for (const auto& l : dynamic_cast<const TPV&>(d).sdsdocdetail)
        r << QStringLiteral("%1 %2 %3 %4 %5").arg(l.pitype, l.picode, l.code, l.amount.ToString(2), l.description);
    return r;
}

std::vector<TDocPtr> Build(const std::vector<TEmployeePayroll>& payrolls, const TTemplate& t, const QByteArray& chart = QByteArray())
{
    // Without a chart there are no account names to put in front of the line texts. Process has to
    // run before GetDocs, which returns the documents it built.
    TEmployeePayroll_To_Docs docs("MY", TDateTime::EncodeDate(2024, 3, 31), payrolls, t, chart);
    docs.Process();
    return docs.GetDocs();
}

} // namespace

// Without grouping or merging each employee is a journal entry of his own
// lines, each with its code and text, closed by his net pay.
TEST(AccountingDocuments, EmployeeEntriesWithoutMerging)
{
    const std::vector<TEmployeePayroll> payrolls {
        Employee("E1", "D1", "A", "2900",
            { Line(1, "WA", "W", "3000", "Basic", "March wages"), Line(2, "AL", "MEAL", "100", "Meal", ""), Line(2, "AL", "MEAL", "20", "Meal", "Extra"),
                Line(2, "AL", "GIFT", "0"), Line(12, "DE", "UNI", "-50", "Union", "Dues"), Line(17, "EE", "", "-170") }),
        Employee("E2", "D1", "A", "0", { Line(1, "WA", "W", "0") }),
    };
    const auto docs = Build(payrolls, Template({}));
    ASSERT_EQ(docs.size(), 1u); // E2's entry has no line and is dropped
    const auto& je = dynamic_cast<const TJE&>(*docs[0]);
    EXPECT_EQ(je.description, "Name E1 - March 2024");
    EXPECT_EQ(je.docdate, TDateTime::EncodeDate(2024, 3, 31));
    // The zero GIFT line leaves no trace, and the two MEAL lines stay apart because nothing is
    // merged. The EE line has no code of its own: the employee's contribution code A leads it to
    // EE.A and so to 2100. DE.UNI is not in the map and falls back to DE.
    EXPECT_EQ(JournalLines(je), (QStringList {
                                    "WA W 5000 3000.00/0.00 Name E1 - March 2024 - March wages",
                                    "AL MEAL 5110 100.00/0.00 Name E1 - March 2024 - Default AL",
                                    "AL MEAL 5110 20.00/0.00 Name E1 - March 2024 - Extra",
                                    "DE UNI 5200 0.00/50.00 Name E1 - March 2024 - Dues",
                                    "EE  2100 0.00/170.00 Name E1 - March 2024 - Default EE",
                                    "PM BANK 1000 0.00/2900.00 Name E1 - March 2024 - Payment Method",
                                }));
    // The entry balances.
    Currency dr, cr;
    // Debits are 3000 + 100 + 20 = 3120, and credits are 50 + 170 + 2900 = 3120. The balance holds
    // because the net pay given for E1 is the sum of his lines.
    for (const auto& l : je.sdsdocdetail) {
        dr += l.localdr;
        cr += l.localcr;
    }
    EXPECT_EQ(dr, cr);
}

// Grouped by department and merged by code, equal codes of different
// employees are one line with the code's text; contribution lines merge by
// account, so different contribution codes on one account are one line.
TEST(AccountingDocuments, VouchersGroupedAndMergedByCode)
{
    // E1's allowance is given before his wages on purpose: the voucher lists lines by their
    // sequence number, so WA with 1 comes out ahead of AL with 2. The three contribution codes of
    // department D1 give two EE lines.
    const std::vector<TEmployeePayroll> payrolls {
        Employee("E1", "D1", "A", "0", { Line(2, "AL", "MEAL", "100", "Meal", "x"), Line(1, "WA", "W", "3000", "Basic"), Line(17, "EE", "", "-100") }),
        Employee("E2", "D2", "A", "0", { Line(2, "AL", "MEAL", "30", "Meal") }),
        Employee("E3", "D1", "B", "0", { Line(2, "AL", "MEAL", "10", "Meal", "y"), Line(17, "EE", "", "-40") }),
        Employee("E4", "D1", "C", "0", { Line(17, "EE", "", "-7"), Line(19, "PE", "", "-60") }),
    };
    TTemplateTask task;
    task.DocType = "PV";
    // Written in lower case here and with a capital in the tests below; both group alike.
    task.GroupBy = "department";
    task.Merge = "PICode";
    // The chart names account 1000, which PM.BANK leads to, and that name opens the text of each
    // voucher line.
    const QByteArray chart = "?GL_ACC\r\n\"1000\",\"Current account\"\r\n";
    const auto docs = Build(payrolls, Template(task), chart);
    ASSERT_EQ(docs.size(), 2u);
    const auto& d1 = dynamic_cast<const TPV&>(*docs[0]);
    EXPECT_EQ(d1.description, "Dept D1");
    EXPECT_EQ(d1.description2, "March 2024");
    EXPECT_EQ(d1.paymentmethod, "1000");
    EXPECT_EQ(d1.paymentmethodcode, "BANK");
    // MEAL is 100 + 10 from E1 and E3. EE on 2100 is -100 - 7 from E1 with code A and E4 with code
    // C, while E3's -40 goes to 2101 and stays alone. E2's 30 belongs to the other department.
    EXPECT_EQ(VoucherLines(d1), (QStringList {
                                    "WA W 5000 3000.00 Current account - Dept D1 - Basic",
                                    "AL MEAL 5110 110.00 Current account - Dept D1 - Meal",
                                    "EE  2100 -107.00 Current account - Dept D1 - Default EE",
                                    "EE  2101 -40.00 Current account - Dept D1 - Default EE",
                                    "PE  2300 -60.00 Current account - Dept D1 - Default PE",
                                }));
    EXPECT_EQ(VoucherLines(*docs[1]), QStringList { "AL MEAL 5110 30.00 Current account - Dept D2 - Meal" });

    // A payment method's account the chart does not name: the lines say
    // the group and the item, with no dash before them.
    const auto unnamed = Build(payrolls, Template(task), "?GL_ACC\r\n\"5000\",\"Wages\"\r\n");
    EXPECT_EQ(VoucherLines(*unnamed[1]), QStringList { "AL MEAL 5110 30.00 Dept D2 - Meal" });

    // A chart naming an account twice is refused.
    EXPECT_THROW(Build(payrolls, Template(task), "?GL_ACC\r\n\"1000\",\"A\"\r\n\"1000\",\"B\"\r\n"), EDuplicateKey);
}

// Merged by type with project information: lines of one type stay apart by
// project; lines equal in sequence and code keep the order they came in.
TEST(AccountingDocuments, MergedByTypeKeptApartByProject)
{
    // Both employees are in one department, so their lines meet in a single entry, and the
    // projects are spread so that one of them, P1, occurs with both.
    const std::vector<TEmployeePayroll> payrolls {
        Employee("E1", "D1", "A", "0", { Line(2, "AL", "MEAL", "100", "", "", "P1"), Line(2, "AL", "CAR", "5", "", "", "P2"), Line(1, "WA", "W", "1", "", "", "P2") }),
        Employee("E2", "D1", "A", "0", { Line(2, "AL", "GIFT", "7", "", "", "P1"), Line(2, "AL", "X", "9", "", "", "P3") }),
    };
    TTemplateTask task;
    task.GroupBy = "Department";
    task.Merge = "Type";
    task.ProjectInfo = "Project";
    const auto docs = Build(payrolls, Template(task));
    ASSERT_EQ(docs.size(), 1u);
    QStringList lines;
    // The two sides are folded into one signed number, so a credit would show as a minus.
    for (const auto& l : dynamic_cast<const TJE&>(*docs[0]).sdsdocdetail)
        lines << QStringLiteral("%1 [%2] %3 %4").arg(l.pitype, l.picode, l.project, (l.localdr - l.localcr).ToString(2));
    // MEAL 100 and GIFT 7 become 107, as both are AL on P1. A merged line has no code, since it
    // may stand for several. P1 leads because it came first; had the codes still counted, CAR
    // would have put P2 ahead of it.
    EXPECT_EQ(lines, (QStringList { "WA [] P2 1.00", "AL [] P1 107.00", "AL [] P2 5.00", "AL [] P3 9.00" }));
}

// The employer's contributions: each a debit on its expense account
// followed by a credit on its liability account; one entry for all
// employees unless each group asks for its own.
TEST(AccountingDocuments, EmployerAccruals)
{
    const std::vector<TEmployeePayroll> payrolls {
        Employee("E1", "D1", "A", "100", { Line(1, "WA", "W", "100") }, { Line(24, "ER", "", "100"), Line(25, "SR", "", "20"), Line(27, "HR", "", "1") }),
        Employee("E2", "D2", "B", "100", { Line(1, "WA", "W", "100") }, { Line(24, "ER", "", "50"), Line(25, "SR", "", "0") }),
    };
    TTemplateTask task;
    task.GroupBy = "Department";
    task.GenerateEmployerJE = true;
    {
        const auto docs = Build(payrolls, Template(task));
        ASSERT_EQ(docs.size(), 3u); // two employee entries, then the one accrual
        EXPECT_EQ(docs[0]->GetDocType(), "JE");
        const auto& acc = dynamic_cast<const TJE&>(*docs[2]);
        EXPECT_EQ(acc.description, "Accrual March 2024 - Employer EPF, SOCSO, EIS, HRDF");
        // E1's code A has the expense account 6100, while E2's B has none and goes to 6199; their
        // credits go to 2100 and 2101. SR is paired with SE and HR with HA in the same way, and a
        // credit line keeps the text of the debit's type. Both sides add up to 171.
        EXPECT_EQ(JournalLines(acc), (QStringList {
                                         "ER  6100 100.00/0.00 Accrual March 2024 - Default ER",
                                         "ER  6199 50.00/0.00 Accrual March 2024 - Default ER",
                                         "EE  2100 0.00/100.00 Accrual March 2024 - Default ER",
                                         "EE  2101 0.00/50.00 Accrual March 2024 - Default ER",
                                         "SR  6200 20.00/0.00 Accrual March 2024 - Default SR",
                                         "SE  2200 0.00/20.00 Accrual March 2024 - Default SR",
                                         "HR  6300 1.00/0.00 Accrual March 2024 - Default HR",
                                         "HA  2400 0.00/1.00 Accrual March 2024 - Default HR",
                                     }));
    }
    // Each department now gets its own accrual, placed after the employee documents. The voucher
    // type applies to the employee documents alone: accruals stay journal entries, as the casts
    // below require.
    task.MultipleEmployerJE = true;
    task.DocType = "PV";
    const auto docs = Build(payrolls, Template(task));
    ASSERT_EQ(docs.size(), 4u); // two vouchers, then an accrual per department
    EXPECT_EQ(docs[0]->GetDocType(), "PV");
    EXPECT_EQ(dynamic_cast<const TJE&>(*docs[3]).description, "Dept D2 - Accrual March 2024 - Employer EPF, SOCSO, EIS, HRDF");
    // E2's SOCSO amount is zero, so neither half of that pair is written.
    EXPECT_EQ(JournalLines(*docs[3]), (QStringList {
                                          "ER  6199 50.00/0.00 Dept D2 - Accrual March 2024 - Default ER",
                                          "EE  2101 0.00/50.00 Dept D2 - Accrual March 2024 - Default ER",
                                      }));
}

// The whole text is compared, so the order of the members is part of what the test holds. Renaming
// or moving one in the writer breaks it.
TEST(AccountingJson, DocumentsAreWrittenWithTheImportsMembersInOrderAndExactAmounts)
{
    TPV pv;
    pv.docdate = TDateTime::EncodeDate(2024, 1, 31);
    pv.description = QStringLiteral("Gaji \"Januari\" 2024");
    pv.description2 = QStringLiteral("HQ");
    pv.paymentmethod = QStringLiteral("310-000");
    pv.paymentmethodcode = QStringLiteral("MBB");
    pv.project = QStringLiteral("P1");
    // The values stand in the order sequence, type, item code, project, account, description and
    // amount. Of these, the JSON has no sequence, type or item code, and its "code" is the
    // account.
    pv.sdsdocdetail.push_back({ 1, "WA", "BASIC", "P1", "900-100", "Wages", RM("3500.5") });
    pv.sdsdocdetail.push_back({ 9, "EE", "", "", "400-200", "EPF employee", RM("-385.0001") });
    // Amounts are written as quoted strings with just the decimals they need, which keeps
    // -385.0001 exact for a reader that holds numbers in binary. The document's paymentmethodcode
    // is set above but has no member in the text.
    EXPECT_EQ(QString::fromUtf8(DocToJson(pv)),
        QStringLiteral("{\"doctype\":\"PV\",\"docdate\":\"2024-01-31T00:00:00.000Z\",\"description\":\"Gaji \\\"Januari\\\" 2024\","
                       "\"description2\":\"HQ\",\"paymentmethod\":\"310-000\",\"project\":\"P1\",\"sdsdocdetail\":["
                       "{\"project\":\"P1\",\"code\":\"900-100\",\"description\":\"Wages\",\"amount\":\"3500.5\"},"
                       "{\"project\":\"\",\"code\":\"400-200\",\"description\":\"EPF employee\",\"amount\":\"-385.0001\"}]}"));

    TJE je;
    je.docdate = TDateTime::EncodeDate(2024, 2, 29);
    je.description = QStringLiteral("Caruman majikan");
    TJE_Detail dr { 1, "ER", "", "", "900-300", "EPF employer", RM("0"), RM("0") };
    // The line starts at zero and gets its amount through Add, so the positive value lands on the
    // debit side by the netting rule.
    dr.Add(RM("12345678.9"));
    je.sdsdocdetail.push_back(dr);
    // The last two values are the credit and then the debit, the same order as in the JSON. Both
    // are Currency, so swapping them would compile and put the amount on the wrong side.
    je.sdsdocdetail.push_back({ 2, "EE", "", "", "400-200", "EPF payable", RM("12345678.9"), RM("0") });
    // A voucher's fields are not a journal's: no description2, payment method or project.
    EXPECT_EQ(QString::fromUtf8(DocToJson(je)),
        QStringLiteral("{\"doctype\":\"JE\",\"docdate\":\"2024-02-29T00:00:00.000Z\",\"description\":\"Caruman majikan\",\"sdsdocdetail\":["
                       "{\"project\":\"\",\"code\":\"900-300\",\"description\":\"EPF employer\",\"localcr\":\"0\",\"localdr\":\"12345678.9\"},"
                       "{\"project\":\"\",\"code\":\"400-200\",\"description\":\"EPF payable\",\"localcr\":\"12345678.9\",\"localdr\":\"0\"}]}"));
    // Non-ASCII text stays UTF-8, without a byte-order mark.
    je.description = QStringLiteral("Bayaran \u00e9\u4e2d");
    const QByteArray bytes = DocToJson(je);
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.contains(QStringLiteral("Bayaran \u00e9\u4e2d").toUtf8()));
}
