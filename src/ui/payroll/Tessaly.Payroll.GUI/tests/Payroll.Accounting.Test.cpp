// The accounting export over a company paid by a real run, its screens
// opened from the built plug-in as the clerk: the configuration dialog and
// what it stores (only on OK, only when nobody changed it meanwhile), the
// chart of accounts, the preview, and the zip of one JSON file a document;
// the zip written through a temporary folder, so a failed write leaves none.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidget>
#include <csignal>
#include <sys/resource.h>

#include "App.Zip.h"
#include "Errors.h"
#include "Form.Factory.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lookup.Edit.h"
#include "Payroll.Accounting.Export.h"
#include "Payroll.ResStr.Trans.h"
#include "ResourceString.h"
#include "Screen.Company.Fixture.h"

using namespace Accounting;

namespace {

// Checks the accounting export at three levels: the functions that name and write the zip, the
// stored configuration, and the screens. A screen test usually stores a template, calls Open and
// ChooseRun, queues answers and dialog handlers on Dialogs, then calls Generate or Configure and
// compares messages, files and the stored configuration. The queueing must come before the click,
// because the handlers run during it. SetUp deletes the stored configuration and each test has its
// own Folder, so tests do not see each other's results. AccReadAll returns an empty array for a
// file it cannot open, so a missing file fails the comparison that follows.
QByteArray AccReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces a file that already exists. The QFile closes when it goes out of scope, so the data can
// be read back as soon as the call returns.
void AccWrite(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// The entries of a zip as its central directory names them: the name and
// the compression method (8: Deflate).
std::vector<std::pair<QString, int>> AccZipDirectory(const QByteArray& zip)
{
    std::vector<std::pair<QString, int>> entries;
    // A central directory entry starts with this signature and has a fixed part of 46 bytes,
    // followed by the name. The size check keeps the reads of the fixed part inside the array, and
    // the next search starts behind that part.
    for (qsizetype at = zip.indexOf("PK\x01\x02"); at >= 0 && at + 46 <= zip.size(); at = zip.indexOf("PK\x01\x02", at + 46)) {
        // Zip numbers are little endian: the bytes 08 00 give 8, and 0A 00 give 10.
        const auto u16 = [&](qsizetype o) { return int(uchar(zip[at + o])) | int(uchar(zip[at + o + 1])) << 8; };
        // Offset 28 holds the length of the name and offset 10 the compression method. For
        // "00001.json" the length is 10, so the name is the ten bytes from offset 46.
        entries.emplace_back(QString::fromUtf8(zip.mid(at + 46, u16(28))), u16(10));
    }
    return entries;
}

// Files may not grow beyond the limit while it lives: a write past it fails
// as on a full disk.
class TAccFileSizeLimit {
public:
    // Lowers only the soft limit and leaves the hard one, so the destructor can raise it again
    // without privileges. The limit holds for the whole process, so an instance should live no
    // longer than the write it is meant to stop.
    explicit TAccFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &FOld);
        // The default action of SIGXFSZ ends the process. With the signal ignored, the write
        // returns an error instead, which the code under test can handle.
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = FOld;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is lifted before the old handler returns, so there is no moment at which a write
    // could still hit the limit with the signal's default action back in force.
    ~TAccFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &FOld);
        std::signal(SIGXFSZ, FOldHandler);
    }

private:
    rlimit FOld {};
    void (*FOldHandler)(int) = nullptr;
};

// Builds a voucher whose size grows with the number of lines. Line i gets account 500-i and 100 +
// i units, so two lines are 500-0 with 100 and 500-1 with 101. The description is read as UTF-8,
// so callers can pass escaped bytes.
std::shared_ptr<TPV> AccVoucher(const char* description, int lines)
{
    auto pv = std::make_shared<TPV>();
    pv->docdate = TDateTime::EncodeDate(2024, 3, 31);
    pv->description = QString::fromUtf8(description);
    pv->paymentmethod = QStringLiteral("310-100");
    for (int i = 0; i < lines; ++i)
        pv->sdsdocdetail.push_back({ i, QStringLiteral("WA"), QString(), QString(), QStringLiteral("500-%1").arg(i), QStringLiteral("Gaji"),
            Currency::FromUnits(100 + i) });
    return pv;
}

// Fixture for the export functions and the screens alike. The company and its paid run are shared
// by the suite, while Screen and Folder belong to one test.
class PayrollAccounting : public TScreenCompanyTest {
protected:
    static void SetUpTestSuite()
    {
        SetUpCompany();
        // The name is fixed because later results depend on it: the proposed zip name starts with
        // it, and a chart file naming another company raises a question.
        Seed->Db->Execute(QStringLiteral("UPDATE SY_PROFILE SET CompanyName = 'Acme Sdn Bhd'"));
    }
    void SetUp() override
    {
        TScreenCompanyTest::SetUp();
        // The configuration and the chart live in the shared database, so what an earlier test
        // stored has to go before the next one starts.
        Seed->Db->Execute(QStringLiteral("DELETE FROM SY_REGISTRY WHERE RName IN ('payroll.accounting', 'gl.account')"));
        ASSERT_TRUE(Folder.isValid());
    }
    void TearDown() override
    {
        // The screen goes before the base fixture's teardown, so it does not outlive what that
        // takes down.
        Screen.reset();
        TScreenCompanyTest::TearDown();
    }
    static int64_t RunKey() { return Seed->Db->Open(QStringLiteral("SELECT MAX(PRKey) FROM PT_PROCESS"))->Field(0)->AsInt64(); }
    // Returns the widget, so it can only use EXPECT: the ASSERT macros need a void function. Child
    // has the same restriction, and gives null after reporting the missing widget's name.
    QWidget* Open()
    {
        Screen.reset(TFormFactoryCatalog::New(QStringLiteral("Payroll.Accounting.Form"), nullptr));
        EXPECT_NE(Screen, nullptr);
        Screen->resize(700, 220);
        Screen->show();
        TOffscreenKit::ProcessEvents();
        return Screen.get();
    }
    template <class T> static T* Child(QWidget* w, const char* name)
    {
        T* c = w->findChild<T*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Needs Open first. The lookup takes the run's key as text, and a key it does not accept fails
    // the assertion.
    void ChooseRun()
    {
        auto* process = Child<TLookupEdit>(Screen.get(), "edProcess");
        ASSERT_TRUE(process->SetValue(QString::number(RunKey())));
    }
    void Generate() { Child<QPushButton>(Screen.get(), "btnGenerate")->click(); }
    // Emits the label's link signal directly, as if the link had been clicked. The call returns
    // once the configuration dialog has been dealt with by its handler.
    void Configure() { Child<QLabel>(Screen.get(), "lbConfigurePayrollAccounting")->linkActivated(QStringLiteral("configure")); }
    static TTemplate Stored() { return TStoredConfig::Read(Seed->Db).GetTemplate(); }
    // Write takes the configuration the caller last saw, next to the new one. Reading it right
    // here makes the two agree, so the save is accepted whatever was stored before. Without a
    // chart argument the stored chart becomes empty.
    static void Store(const QString& text, const QByteArray& chart = {})
    {
        ASSERT_TRUE(TStoredConfig::Write(Seed->Db, TStoredConfig::Read(Seed->Db), { text, chart }));
    }
    // Looks at the top level only, by the type code in column 3; null when the type is not listed.
    // In this tree column 1 holds a pay-item code and column 2 the GL code.
    static QTreeWidgetItem* TypeRow(QTreeWidget* tree, const QString& type)
    {
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->text(3) == type)
                return tree->topLevelItem(i);
        return nullptr;
    }
    QString ChartFile(const char* company)
    {
        // The first four letters of the company go into the file name, so "Acme Sdn Bhd" gives
        // chart-Acme.txt and "Other Company Bhd" gives chart-Othe.txt. A test may use both without
        // one overwriting the other.
        const QString path = Folder.filePath(QStringLiteral("chart-%1.txt").arg(QString::fromLatin1(company).left(4)));
        AccWrite(path, QStringLiteral("?GL_ACC\r\n;Version=1\r\n;CompanyName=%1\r\n;TimeStamp=2024-03-01T08:00:00Z\r\n"
                                      "\"500-000\",\"Salaries\"\r\n\"310-100\",\"Bank Maybank\"\r\n\"400-200\",\"EPF payable\"\r\n")
                           .arg(QString::fromLatin1(company))
                           .toUtf8());
        return path;
    }
    // Pay-item codes of a type the tree lists under it.
    static QString PVTemplate(const QString& groupBy = QString(), bool employerJE = false)
    {
        // Merge follows the grouping: PVTemplate("Branch") gives GroupBy=Branch and Merge=PICode,
        // while no grouping leaves both empty. Two tests edit this text by replacing exact pieces
        // of it (the SE and IE lines, and DocType=PV). If those pieces change here, the
        // replacements there quietly do nothing.
        return QStringLiteral("[Map1]\nWA=500-000\nPM=310-100\nEE=400-200\nSE=400-300\nIE=400-400\nER=400-210\nSR=400-310\nIR=400-410\nHR=400-510\nHA=400-520\n[TemplateTask1]\nMap=Map1\nDocType=PV\nGroupBy=%1\nMerge=%2\nProjectInfo=\n"
                              "GenerateEmployerJE=%3\nMultipleEmployerJE=False\n")
            .arg(groupBy, groupBy.isEmpty() ? QString() : QStringLiteral("PICode"), employerJE ? QStringLiteral("True") : QStringLiteral("False"));
    }

    std::unique_ptr<QWidget> Screen;
    // The directory and whatever is in it are removed when the fixture object is destroyed.
    QTemporaryDir Folder;
};

TEST_F(PayrollAccounting, TheZipHoldsOneJsonFileADocumentNumberedFromOneDeflatedWithoutAFolder)
{
    // The first description holds a letter outside ASCII, so the round trip through the zip also
    // covers the encoding.
    const std::vector<TDocPtr> docs { AccVoucher("Gaji Mac \xc3\xa9", 2), AccVoucher("Gaji Mac 2", 1) };
    const QString path = SaveDocsZip(Folder.filePath(QStringLiteral("Acme - Run.zip")), docs);
    EXPECT_EQ(path, Folder.filePath(QStringLiteral("Acme - Run.zip")));
    const QByteArray zip = AccReadAll(path);
    EXPECT_EQ(AccZipDirectory(zip), (std::vector<std::pair<QString, int>> { { "00001.json", 8 }, { "00002.json", 8 } }));
    // Extraction goes to a folder of its own, because the last check expects the zip to be the one
    // file in Folder.
    QTemporaryDir out;
    ASSERT_EQ(TZipArchive::Extract(path, out.path()), (QStringList { "00001.json", "00002.json" }));
    for (int i = 0; i < 2; ++i) {
        const QByteArray json = AccReadAll(out.filePath(QStringLiteral("0000%1.json").arg(i + 1)));
        EXPECT_EQ(json, DocToJson(*docs[size_t(i)]));
        // These three bytes are the UTF-8 byte order mark, which the documents must not start
        // with.
        EXPECT_FALSE(json.startsWith("\xEF\xBB\xBF"));
    }
    // Only the zip is left in the folder: the documents' files went with
    // their temporary folder.
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList { "Acme - Run.zip" });
}

TEST_F(PayrollAccounting, AFullDiskAtTheSecondEntryLeavesNoZipAndNamesTheFile)
{
    const std::vector<TDocPtr> docs { AccVoucher("small", 1), AccVoucher("large", 400) };
    const qint64 first = DocToJson(*docs[0]).size(), second = DocToJson(*docs[1]).size();
    // Makes sure the limit falls between the two documents. With a first document of 300 bytes the
    // limit is 600, and the second must be larger than 1200, so the first can be written and the
    // second cannot.
    ASSERT_LT(first * 4, second);
    const QString path = Folder.filePath(QStringLiteral("Acme - Run.zip"));
    // Two passes: first with no zip at the path, then with an earlier one, which must survive the
    // failed save byte for byte.
    for (const bool earlier : { false, true }) {
        if (earlier)
            AccWrite(path, "the zip saved last month");
        try {
            // The limit is declared inside the try block, so it is lifted before the catch block
            // and the checks below run. The earlier zip is written before it starts.
            const TAccFileSizeLimit limit(rlim_t(first * 2));
            SaveDocsZip(path, docs);
            ADD_FAILURE() << "a write beyond the limit was reported as saved";
        } catch (const EUserError& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("00002.json"))) << e.Message().toStdString();
        }
        EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), earlier ? QStringList { "Acme - Run.zip" } : QStringList {});
        if (earlier) {
            EXPECT_EQ(AccReadAll(path), "the zip saved last month");
        }
    }
}

TEST_F(PayrollAccounting, TheProposedZipNameStaysOneFileInTheFolder)
{
    // Characters that cannot stand in a file name become one dash each, with no merging: in the
    // last case the question mark and the quote after c give two dashes. Dots stay, but without
    // separators they no longer lead out of the folder.
    const struct {
        const char* company;
        const char* run;
        const char* name;
    } cases[] = {
        { "Acme Sdn Bhd", "Mac 2024", "Acme Sdn Bhd - Mac 2024.zip" },
        { "A/B Trading", "Gaji 03/2024", "A-B Trading - Gaji 03-2024.zip" },
        { "..\\..\\x", "a:b*c?\"d\"<e>|f", "..-..-x - a-b-c--d--e--f.zip" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(AccountingZipName(QString::fromLatin1(c.company), QString::fromLatin1(c.run)), QString::fromLatin1(c.name)) << c.run;
}

TEST_F(PayrollAccounting, ASaveOverAnotherUsersSaveIsRefusedAndWritesNothing)
{
    // Both copies are read from the same state. Once theirs is written, mine no longer matches
    // what is stored, and that is what makes its write fail.
    const TStoredConfig mine = TStoredConfig::Read(Seed->Db);
    const TStoredConfig theirs = TStoredConfig::Read(Seed->Db);
    ASSERT_TRUE(TStoredConfig::Write(Seed->Db, theirs, { PVTemplate(), "?GL_ACC\r\n" }));
    EXPECT_FALSE(TStoredConfig::Write(Seed->Db, mine, { PVTemplate(QStringLiteral("Branch")), {} }));
    EXPECT_EQ(TStoredConfig::Read(Seed->Db), (TStoredConfig { PVTemplate(), "?GL_ACC\r\n" }));
    // Read again, the save goes through.
    EXPECT_TRUE(TStoredConfig::Write(Seed->Db, TStoredConfig::Read(Seed->Db), { PVTemplate(QStringLiteral("Branch")), {} }));
    EXPECT_EQ(Stored().GetTasks().front().GroupBy, QStringLiteral("Branch"));
}

// No configuration yet: generating says so once and opens the dialog with
// its defaults (vouchers by employee, nothing ticked, no GL code, no chart);
// cancelling it stores nothing.
TEST_F(PayrollAccounting, WithoutAConfigurationGeneratingOpensTheDialogWithItsDefaults)
{
    Open();
    ChooseRun();
    // The expectations in the handler count for nothing if the dialog does not open, so the flag
    // is checked after the click.
    bool seen = false;
    Dialogs->OnDialog(QStringLiteral("EF_PayrollAccounting"), [&](QDialog& d) {
        seen = true;
        EXPECT_TRUE(Child<QRadioButton>(&d, "rbPV")->isChecked());
        auto* groupBy = Child<QComboBox>(&d, "edGroupBy");
        EXPECT_EQ(groupBy->currentText(), QStringLiteral("Employee"));
        EXPECT_EQ(groupBy->count(), 5);
        EXPECT_FALSE(Child<QCheckBox>(&d, "cbProject")->isChecked());
        EXPECT_FALSE(Child<QCheckBox>(&d, "cbGenerateEmployerJE")->isChecked());
        EXPECT_EQ(Child<QLabel>(&d, "lbEmployeeDocPerProcess")->text(), QStringLiteral("* Generate 1 Payment Voucher per Employee"));
        EXPECT_TRUE(Child<QLabel>(&d, "lbGLAccLastSaved")->text().isEmpty());
        // isVisibleTo asks whether the button would show if the dialog did, so the answer does not
        // depend on the dialog being on screen.
        EXPECT_FALSE(Child<QPushButton>(&d, "btnGLAccRemove")->isVisibleTo(&d));
        auto* tree = Child<QTreeWidget>(&d, "tlType");
        EXPECT_GT(tree->topLevelItemCount(), 10);
        EXPECT_TRUE(TypeRow(tree, QStringLiteral("WA")));
        EXPECT_TRUE(TypeRow(tree, QStringLiteral("PM")));
        // The iterator walks children as well as types, so no row at either level may start with a
        // GL code.
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            EXPECT_TRUE((*it)->text(2).isEmpty()) << (*it)->text(3).toStdString();
        // A handler's result closes the dialog: false cancels it, true is OK.
        return false;
    });
    Generate();
    EXPECT_TRUE(seen);
    EXPECT_EQ(Dialogs->Texts(), QStringList { "You must first configure payroll accounting." });
    EXPECT_TRUE(Dialogs->FilesAsked().isEmpty());
    EXPECT_EQ(TStoredConfig::Read(Seed->Db), TStoredConfig {});
}

// What OK stores, from what the dialog shows: the task's fields by the kind,
// the grouping and the boxes; the map of every row in tree order.
TEST_F(PayrollAccounting, OKStoresTheTaskTheDialogShows)
{
    // Each case gives the template stored beforehand (empty for none), what the user does in the
    // dialog, and the whole task expected in the store after OK.
    const struct {
        const char* checks;
        QString stored;
        std::function<void(QDialog&)> act;
        TTemplateTask task;
    } cases[] = {
        { "journal entries lose the employee grouping and take the branch", QString(),
            [](QDialog& d) {
                // Journal entries are not offered by employee, so the list drops that choice and
                // falls on Branch. With a grouping, a project and the employer's entries all set,
                // both employer flags of the stored task come out true.
                Child<QRadioButton>(&d, "rbJE")->setChecked(true);
                auto* groupBy = Child<QComboBox>(&d, "edGroupBy");
                EXPECT_EQ(groupBy->findText(QStringLiteral("Employee")), -1);
                EXPECT_EQ(groupBy->currentText(), QStringLiteral("Branch"));
                EXPECT_EQ(Child<QLabel>(&d, "lbEmployeeDocPerProcess")->text(), QStringLiteral("* Generate 1 Journal Entry per Branch"));
                Child<QCheckBox>(&d, "cbGenerateEmployerJE")->setChecked(true);
                Child<QCheckBox>(&d, "cbProject")->setChecked(true);
            },
            { "TemplateTask1", "Map1", "JE", "Branch", "PICode", "Project", true, true } },
        { "the employer's accruals by employee are one entry", QString(),
            [](QDialog& d) { Child<QCheckBox>(&d, "cbGenerateEmployerJE")->setChecked(true); },
            { "TemplateTask1", "Map1", "PV", "", "", "", true, false } },
        { "a stored journal task without a grouping shows none and keeps it", QStringLiteral("[T]\nMap=Map1\nDocType=JE\nGroupBy=\n"),
            [](QDialog& d) {
                // Index -1 is a combo box with nothing selected. The stored GroupBy has to stay
                // empty and not become Branch, the value the first case gets by switching to
                // journal entries.
                EXPECT_TRUE(Child<QRadioButton>(&d, "rbJE")->isChecked());
                EXPECT_EQ(Child<QComboBox>(&d, "edGroupBy")->currentIndex(), -1);
                Child<QCheckBox>(&d, "cbGenerateEmployerJE")->setChecked(true);
            },
            { "TemplateTask1", "Map1", "JE", "", "PICode", "", true, false } },
        { "a voucher grouped by department", PVTemplate(QStringLiteral("Department")),
            [](QDialog& d) { EXPECT_EQ(Child<QComboBox>(&d, "edGroupBy")->currentText(), QStringLiteral("Department")); },
            { "TemplateTask1", "Map1", "PV", "Department", "PICode", "", false, false } },
    };
    Open();
    for (const auto& c : cases) {
        // The previous case ended with OK and so left a configuration, which the dialog would
        // otherwise open with.
        Seed->Db->Execute(QStringLiteral("DELETE FROM SY_REGISTRY WHERE RName IN ('payroll.accounting', 'gl.account')"));
        if (!c.stored.isEmpty())
            Store(c.stored);
        Dialogs->OnDialog(QStringLiteral("EF_PayrollAccounting"), [&](QDialog& d) {
            c.act(d);
            return true;
        });
        Configure();
        const TTemplate t = Stored();
        ASSERT_EQ(t.GetTasks().size(), 1u) << c.checks;
        // Compares the whole task. The third case stores its task under the name T and expects
        // TemplateTask1 back, so the dialog writes its own name and does not keep the one it read.
        EXPECT_EQ(t.GetTasks().front(), c.task) << c.checks;
        EXPECT_FALSE(t.MapOf(QStringLiteral("Map1")).empty()) << c.checks;
    }
    EXPECT_TRUE(Dialogs->Texts().isEmpty());
}

// GL codes typed in the tree: a code's row left empty shows its type's code
// but is stored empty, and so posts to its type's account; the chart loaded
// (of this company: nothing asked) is stored with it.
TEST_F(PayrollAccounting, TheTreesGLCodesAndTheChartAreStoredOnOKAndCancelStoresNothing)
{
    Open();
    const QString chart = ChartFile("Acme Sdn Bhd");
    QString childCode;
    // Queued before the dialog opens, because the load button asks for a file while the handler is
    // running.
    Dialogs->AnswerFile(chart);
    Dialogs->OnDialog(QStringLiteral("EF_PayrollAccounting"), [&](QDialog& d) {
        auto* tree = Child<QTreeWidget>(&d, "tlType");
        QTreeWidgetItem* wages = TypeRow(tree, QStringLiteral("WA"));
        // ASSERT cannot be used in a lambda that returns bool, so the failure is recorded by hand
        // and the dialog cancelled. Going on would dereference a missing row.
        if (!wages || wages->childCount() == 0) {
            ADD_FAILURE() << "no wage codes listed";
            return false;
        }
        wages->setText(2, QStringLiteral("500-000"));
        childCode = wages->child(0)->text(1);
        TypeRow(tree, QStringLiteral("PM"))->setText(2, QStringLiteral("310-100"));
        // Without a chart a GL code is typed; with one it is chosen from
        // the chart's accounts.
        const auto editorOf = [&](QTreeWidgetItem* item) {
            // The editor widget exists only while the cell is being edited, so the cell is opened
            // and the events processed before the search. A lookup is looked for first; the plain
            // line edit is taken only when there is none.
            tree->setCurrentItem(item, 2);
            tree->editItem(item, 2);
            TOffscreenKit::ProcessEvents();
            QWidget* editor = tree->viewport()->findChild<TLookupEdit*>();
            if (!editor)
                editor = tree->viewport()->findChild<QLineEdit*>();
            return editor;
        };
        QWidget* typed = editorOf(wages->child(0));
        EXPECT_TRUE(qobject_cast<QLineEdit*>(typed));
        // The line edit is closed and the current cell moved away before the chart is loaded. The
        // next call then has to create a new editor, whose kind shows that the chart was taken
        // into account.
        tree->closePersistentEditor(wages->child(0), 2);
        tree->setCurrentItem(wages);
        TOffscreenKit::ProcessEvents();
        Child<QPushButton>(&d, "btnGLAccLoadFromFile")->click();
        auto* chosen = qobject_cast<TLookupEdit*>(editorOf(wages->child(0)));
        if (chosen) {
            QStringList codes;
            for (int r = 0; r < chosen->Form()->Model()->rowCount(); ++r)
                codes << chosen->Form()->Model()->Text(r, QStringLiteral("Code"));
            // The lookup lists the chart's accounts in the order of the file.
            EXPECT_EQ(codes, (QStringList { "500-000", "310-100", "400-200" }));
        } else
            ADD_FAILURE() << "no lookup edits a GL code once a chart is loaded";
        tree->setCurrentItem(wages);
        TOffscreenKit::ProcessEvents();
        // 21 characters reach just into "Last saved": 12 for the company, 2 for the space and
        // bracket, 7 for "Last sa". The time that follows is left out of the comparison.
        EXPECT_EQ(Child<QLabel>(&d, "lbGLAccLastSaved")->text().left(21), QStringLiteral("Acme Sdn Bhd (Last sa"));
        EXPECT_TRUE(Child<QPushButton>(&d, "btnGLAccRemove")->isVisibleTo(&d));
        d.resize(TOffscreenKit::CaptureSize);
        TOffscreenKit::SavePng(&d, QStringLiteral("accounting-configuration"));
        return true;
    });
    Configure();
    EXPECT_TRUE(Dialogs->Texts().isEmpty());
    const TTemplate t = Stored();
    const TAccountMap map = t.MapOf(QStringLiteral("Map1"));
    ASSERT_FALSE(childCode.isEmpty());
    // Gives a marker for a missing key, so that a key stored with an empty account can be told
    // from one not stored at all.
    const auto at = [&](const QString& key) {
        for (const auto& [k, v] : map)
            if (k == key)
                return v;
        return QStringLiteral("<absent>");
    };
    EXPECT_EQ(at(QStringLiteral("WA")), QStringLiteral("500-000"));
    // The key of a pay item is its type, a dot and its code. It is present with an empty account,
    // and the next line shows AccountOf falling back to the type's 500-000.
    EXPECT_EQ(at(QStringLiteral("WA.") + childCode), QString());
    EXPECT_EQ(t.AccountOf(QStringLiteral("Map1"), QStringLiteral("WA"), childCode), QStringLiteral("500-000"));
    // The store holds the chart as TGL_ACC writes it, so the file's bytes take the same way
    // through FromBytes and ToBytes before they are compared.
    EXPECT_EQ(TStoredConfig::Read(Seed->Db).GLAcc, TGL_ACC::FromBytes(AccReadAll(chart)).ToBytes());

    // Opened again it shows what was stored; a child's empty cell shows
    // its type's code. Cancel leaves the store as it was.
    const TStoredConfig before = TStoredConfig::Read(Seed->Db);
    Dialogs->OnDialog(QStringLiteral("EF_PayrollAccounting"), [&](QDialog& d) {
        auto* tree = Child<QTreeWidget>(&d, "tlType");
        EXPECT_EQ(TypeRow(tree, QStringLiteral("WA"))->text(2), QStringLiteral("500-000"));
        EXPECT_EQ(TypeRow(tree, QStringLiteral("WA"))->child(0)->text(2), QString());
        // Both changes are made only to be thrown away: the handler returns false, and the store
        // must still equal the copy read before.
        TypeRow(tree, QStringLiteral("WA"))->setText(2, QStringLiteral("999-999"));
        Child<QRadioButton>(&d, "rbJE")->setChecked(true);
        return false;
    });
    Configure();
    EXPECT_EQ(TStoredConfig::Read(Seed->Db), before);
}

// A chart of another company is taken only on Yes; removing a loaded chart
// asks first, and with none loaded asks nothing.
TEST_F(PayrollAccounting, AChartOfAnotherCompanyAndRemovingTheChartAreAskedFirst)
{
    Open();
    const QString other = ChartFile("Other Company Bhd");
    Dialogs->AnswerFile(other);
    // Answers are used up in the order they are queued: No and Yes for the two loads, then No and
    // Yes for the two removals. A question too many or too few would shift all that follow.
    Dialogs->Answer(qb_No);
    Dialogs->AnswerFile(other);
    Dialogs->Answer(qb_Yes);
    Dialogs->Answer(qb_No);
    Dialogs->Answer(qb_Yes);
    Dialogs->OnDialog(QStringLiteral("EF_PayrollAccounting"), [&](QDialog& d) {
        auto* remove = Child<QPushButton>(&d, "btnGLAccRemove");
        remove->click(); // nothing loaded: nothing asked
        EXPECT_TRUE(Dialogs->Texts().isEmpty());
        Child<QPushButton>(&d, "btnGLAccLoadFromFile")->click(); // No
        EXPECT_TRUE(Child<QLabel>(&d, "lbGLAccLastSaved")->text().isEmpty());
        Child<QPushButton>(&d, "btnGLAccLoadFromFile")->click(); // Yes
        EXPECT_TRUE(Child<QLabel>(&d, "lbGLAccLastSaved")->text().startsWith(QStringLiteral("Other Company Bhd (Last saved: ")));
        remove->click(); // No: kept
        EXPECT_TRUE(remove->isVisibleTo(&d));
        remove->click(); // Yes: gone
        EXPECT_FALSE(remove->isVisibleTo(&d));
        // The dialog ends with OK, so the empty chart checked at the end is one that was saved and
        // not the result of a cancel.
        return true;
    });
    Configure();
    const QString question = QStringLiteral("You are trying to load GL file from different company (Other Company Bhd).\r\nAre you sure want to proceed?");
    EXPECT_EQ(Dialogs->Texts(), (QStringList { question, question, "Are you sure want to remove GL file loaded?", "Are you sure want to remove GL file loaded?" }));
    EXPECT_TRUE(TStoredConfig::Read(Seed->Db).GLAcc.isEmpty());
}

// Another user saved while the dialog was open: this user is told, once,
// and the other user's configuration stays.
TEST_F(PayrollAccounting, TwoUsersSavingTheConfigurationTheSecondIsTold)
{
    Open();
    Dialogs->OnDialog(QStringLiteral("EF_PayrollAccounting"), [&](QDialog& d) {
        // Saves while the dialog is open, after it has read its configuration. What the dialog
        // then tries to save rests on a state that is no longer the stored one.
        Store(PVTemplate(QStringLiteral("Category")));
        Child<QRadioButton>(&d, "rbJE")->setChecked(true);
        return true;
    });
    Configure();
    EXPECT_EQ(Dialogs->Texts(), QStringList { LoadResString(rc_PayrollAccountingChangedByAnotherUser) });
    EXPECT_EQ(Stored().GetTasks().front().GroupBy, QStringLiteral("Category"));
    // The dialog had switched to journal entries, so PV here shows that none of its changes
    // reached the store.
    EXPECT_EQ(Stored().GetTasks().front().DocType, QStringLiteral("PV"));
}

// A configured run: the save question proposes "<company> - <run>.zip", the
// preview shows the vouchers and their lines, and OK writes one JSON file a
// document and says so.
TEST_F(PayrollAccounting, GeneratingWritesTheRunsDocumentsAfterThePreview)
{
    Store(PVTemplate(), TGL_ACC::FromBytes(AccReadAll(ChartFile("Acme Sdn Bhd"))).ToBytes());
    Open();
    ChooseRun();
    const TDateTime procDate = Seed->Db->Open(QStringLiteral("SELECT ProcDate FROM PT_PROCESS WHERE PRKey = ?"), { RunKey() })->Field(0)->AsDateTime();
    EXPECT_EQ(Child<QDateEdit>(Screen.get(), "edDocDate")->date(), procDate.ToDate());
    // No run chosen: the working date.
    Child<TLookupEdit>(Screen.get(), "edProcess")->SetValue(QString());
    EXPECT_EQ(Child<QDateEdit>(Screen.get(), "edDocDate")->date(), Clerk()->WorkingDate().ToDate());
    ChooseRun();
    TOffscreenKit::SavePng(Screen.get(), QStringLiteral("accounting-generator"), QSize(700, 220));
    const QString zip = Folder.filePath(QStringLiteral("out.zip"));
    Dialogs->AnswerFile(zip);
    // Filled inside the preview handler and compared later with the number of zip entries, which
    // ties the rows shown to the files written.
    int vouchers = 0;
    Dialogs->OnDialog(QStringLiteral("fmPayrollAccountingPreview"), [&](QDialog& d) {
        EXPECT_EQ(Child<QTabWidget>(&d, "cxGrid1")->currentIndex(), 0);
        auto* pv = Child<TGridView>(&d, "gvPV");
        vouchers = pv->Model()->RowCount();
        EXPECT_GT(vouchers, 0);
        EXPECT_EQ(pv->FooterText(0), QStringLiteral("Count = %1").arg(vouchers));
        auto* lines = Child<TGridView>(&d, "gvDetail");
        EXPECT_GT(lines->Model()->RowCount(), 0);
        // The detail grid's columns depend on the kind of document: the last one is Amount for
        // vouchers here and Local CR for journal entries in the last test.
        EXPECT_EQ(lines->Model()->Columns().back().Caption, QStringLiteral("Amount"));
        d.resize(TOffscreenKit::CaptureSize);
        TOffscreenKit::SavePng(&d, QStringLiteral("accounting-preview"));
        return true;
    });
    Generate();
    // The proposal is built from company and run, although the answer queued above saves under
    // another name.
    EXPECT_EQ(Dialogs->FilesProposed(), QStringList { "Acme Sdn Bhd - Run.zip" });
    EXPECT_EQ(Dialogs->Texts(), QStringList { "Files generated successfully." });
    const auto entries = AccZipDirectory(AccReadAll(zip));
    ASSERT_EQ(int(entries.size()), vouchers);
    QTemporaryDir out;
    const QStringList names = TZipArchive::Extract(zip, out.path());
    EXPECT_EQ(names.first(), QStringLiteral("00001.json"));
    const QJsonObject first = QJsonDocument::fromJson(AccReadAll(out.filePath(names.first()))).object();
    EXPECT_EQ(first.value(QStringLiteral("doctype")).toString(), QStringLiteral("PV"));
    EXPECT_EQ(first.value(QStringLiteral("paymentmethod")).toString(), QStringLiteral("310-100"));
    // The date is written as midnight with a Z suffix: 31 March 2024 becomes
    // 2024-03-31T00:00:00.000Z.
    EXPECT_EQ(first.value(QStringLiteral("docdate")).toString(), procDate.ToDate().toString(Qt::ISODate) + QStringLiteral("T00:00:00.000Z"));
    EXPECT_FALSE(first.contains(QStringLiteral("paymentmethodcode")));
}

// Lines of items without a GL code are named before anything is written:
// No writes nothing (no preview, no file), Yes goes on to the preview and
// the zip.
TEST_F(PayrollAccounting, ItemsWithoutAGLCodeAreNamedBeforeWriting)
{
    QString partial = PVTemplate();
    // Takes out two neighbouring map lines, so lines of SOCSO and EIS have no account. The text
    // must match the template exactly, line breaks included.
    partial.replace(QStringLiteral("SE=400-300\nIE=400-400\n"), QString());
    Store(partial);
    Open();
    ChooseRun();
    const QString zip = Folder.filePath(QStringLiteral("partial.zip"));
    // A path is queued even for the pass answered No. The missing file afterwards is then due to
    // the answer and not to a cancelled save question.
    Dialogs->AnswerFile(zip);
    Dialogs->Answer(qb_No);
    Generate();
    ASSERT_EQ(Dialogs->Asked().size(), 1u);
    EXPECT_EQ(Dialogs->Asked().front().Text,
        FormatResString(rc_PayrollAccountingLinesWithoutGLCode, { QStringLiteral("SOCSO (SE), EIS (IE)") }));
    EXPECT_TRUE(Dialogs->DialogsShown().isEmpty()) << "no preview";
    EXPECT_FALSE(QFile::exists(zip));

    // The first pass used up its path and its answer, so both are queued again, this time with a
    // handler for the preview.
    Dialogs->AnswerFile(zip);
    Dialogs->Answer(qb_Yes);
    Dialogs->OnDialog(QStringLiteral("fmPayrollAccountingPreview"), [](QDialog&) { return true; });
    Generate();
    EXPECT_TRUE(QFile::exists(zip));
    // Texts also holds the questions asked in both passes, so only the last entry is compared.
    EXPECT_EQ(Dialogs->Texts().back(), "Files generated successfully.");
}

// Journal entries only open the preview on their tab; a cancelled save
// question or preview writes nothing and says nothing; a zip that cannot be
// written names the file and tells no success.
TEST_F(PayrollAccounting, JournalEntriesCancelledDialogsAndAZipNotWritten)
{
    // Grouped by branch with the employer's entries switched on, then turned into a journal
    // template by replacing the document type.
    QString je = PVTemplate(QStringLiteral("Branch"), true);
    je.replace(QStringLiteral("DocType=PV"), QStringLiteral("DocType=JE"));
    Store(je);
    Open();
    ChooseRun();
    const QString zip = Folder.filePath(QStringLiteral("je.zip"));
    // The save question cancelled: no preview.
    Generate();
    EXPECT_TRUE(Dialogs->DialogsShown().isEmpty());
    // The preview cancelled, on the journal tab.
    Dialogs->AnswerFile(zip);
    Dialogs->OnDialog(QStringLiteral("fmPayrollAccountingPreview"), [&](QDialog& d) {
        // Tab 1 is the journal tab and opens by itself when there are no vouchers, which the empty
        // voucher grid on the next line confirms.
        EXPECT_EQ(Child<QTabWidget>(&d, "cxGrid1")->currentIndex(), 1);
        EXPECT_EQ(Child<TGridView>(&d, "gvPV")->Model()->RowCount(), 0);
        EXPECT_GT(Child<TGridView>(&d, "gvJE")->Model()->RowCount(), 0);
        EXPECT_EQ(Child<TGridView>(&d, "gvDetail")->Model()->Columns().back().Caption, QStringLiteral("Local CR"));
        return false;
    });
    Generate();
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(u'|').toStdString();
    EXPECT_FALSE(QFile::exists(zip));
    // The zip cannot be written (the full disk itself is the test above:
    // here the company's database shares the process): the file is named,
    // no success is told and nothing is left.
    const QString unwritable = Folder.filePath(QStringLiteral("gone/je.zip"));
    Dialogs->AnswerFile(unwritable);
    Dialogs->OnDialog(QStringLiteral("fmPayrollAccountingPreview"), [](QDialog&) { return true; });
    Generate();
    // Exactly one message: the error that names the file, with no success message after it.
    ASSERT_EQ(Dialogs->Texts().size(), 1);
    EXPECT_TRUE(Dialogs->Texts().front().contains(QStringLiteral("je.zip"))) << Dialogs->Texts().front().toStdString();
    EXPECT_FALSE(QFile::exists(unwritable));
    EXPECT_FALSE(QFile::exists(zip));
}

} // namespace
