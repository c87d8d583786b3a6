// The write forms of the EPF, SOCSO, EIS and joint SOCSO and EIS returns
// over a recording writer put under every key of their catalogs: each form's four outcomes (all written,
// some failed, none written, a folder that refuses the file), a writer's
// refusal told once, the folder picker and the company's last folder; the
// banks' dialogs choosing their keys and filling the header fields of the
// format chosen; the agency's SOCSO form choosing the layout by period.

#include <iostream>
#include <utility>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>
#include <fcntl.h>
#include <linux/fs.h>
#include <optional>
#include <sys/ioctl.h>
#include <unistd.h>

#include "App.Clock.h"
#include "DB.Registry.h"
#include "Dialog.Service.h"
#include "EIS.Forms.h"
#include "EIS.Lampiran1.Banks.h"
#include "EPF.BorangA.Banks.h"
#include "EPF.BorangA.Forms.h"
#include "Export.Record.h"
#include "Form.Factory.h"
#include "Gov.Forms.Fixture.h"
#include "Offscreen.Kit.h"
#include "Report.Dialogs.h"
#include "SOCSO.Borang8A.Banks.h"
#include "SOCSO.Borang8A.Forms.h"
#include "Hash.MBBEMY.h"

namespace {
// A folder that refuses new files while it lives: without the write
// permission, and for root (whom permissions do not stop) immutable as well.
class TRefusingFolder {
public:
    // Taking the write permission away is enough for an ordinary user, so the constructor returns
    // there with FFd still -1. Root goes on to open the folder itself and adds the immutable flag
    // to the flags it already has; FImmutable becomes true only when the kernel accepted the
    // change, so a failure on the way shows up in Refuses() and not as an error.
    explicit TRefusingFolder(const QString& folder)
        : FFolder(folder)
    {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (geteuid() != 0)
            return;
        // The flag calls work on an open descriptor, and O_DIRECTORY makes the open fail on
        // anything that is not a folder. The descriptor is kept because the destructor needs it
        // again.
        FFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (FFd >= 0 && ioctl(FFd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            FImmutable = ioctl(FFd, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    // The order matters: an immutable folder also refuses a change of its permissions, so the flag
    // has to go before setPermissions can give the write permission back. Left undone, the
    // temporary folder could not be emptied and removed.
    ~TRefusingFolder()
    {
        if (FImmutable) {
            int flags = 0;
            ioctl(FFd, FS_IOC_GETFLAGS, &flags);
            // The flags are read anew and only this one bit is cleared, so other flags the file
            // system keeps on the folder survive.
            flags &= ~FS_IMMUTABLE_FL;
            ioctl(FFd, FS_IOC_SETFLAGS, &flags);
        }
        if (FFd >= 0)
            ::close(FFd);
        QFile::setPermissions(FFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // Whether the folder refuses a file for this user.
    bool Refuses() const { return geteuid() != 0 || FImmutable; }

private:
    QString FFolder;
    // Stays -1 for an ordinary user and when the open failed; the destructor closes it only from 0
    // up.
    int FFd = -1;
    // True only after the flag was really set, so the destructor never clears a flag this object
    // did not put there.
    bool FImmutable = false;
};

// What the recording writers hand back and what they saw.
struct TRecorded {
    // Returned unchanged by the recording writers' Execute, so a test decides the file name,
    // content, status text and counts before the form runs its writer.
    static inline TExportFile Outcome;
    // Looked at by the EPF and SOCSO recorders only. It is static and outlives a test, so whoever
    // sets it must set it back.
    static inline bool Refuse = false;
    // Counts up over the whole process and is not reset; a test takes the value before a save and
    // compares the difference.
    static inline int Runs = 0;
    // Whether the run had the family's checks of the document (Write).
    static inline bool Checked = false;
    // The four headers hold what the document said at the moment the writer ran. Each recorder
    // fills its own family's header only, so the others still show an earlier run.
    static inline EPFA::TA_Header EPF;
    static inline SOCSO8A::T8A_Header SOCSO;
    static inline EIS_Lampiran1::TLampiran1_Header EIS;
    static inline SOCSOEIS::TSOCSOEIS_Header Joint;
};

// Derives from the real writer and inherits its constructors, so the catalog can create it like
// any other class of the family; only Execute is replaced.
class TRecordingA final : public EPFA::TExport_A {
public:
    using EPFA::TExport_A::TExport_A;
    // Everything is recorded before the refusal is thrown, so a refused run still counts in Runs
    // and leaves its header to look at.
    TExportFile Execute() override
    {
        ++TRecorded::Runs;
        // The checks have to be asked for here, during the run: they are something the caller sets
        // up around Execute, and the test wants to know whether they were in place at that moment.
        TRecorded::Checked = TExportChecks::Current() != nullptr;
        TRecorded::EPF = FDocument.Header();
        if (TRecorded::Refuse)
            throw EExportFieldError(EExportFieldError::TReason::Negative, QStringLiteral("Employee EPF"), QStringLiteral("-1.00"), 12);
        return TRecorded::Outcome;
    }
};

class TRecording8A final : public SOCSO8A::TExport_8A {
public:
    using SOCSO8A::TExport_8A::TExport_8A;
    // Works as the EPF recorder does, but its refusal names another field and record,
    // "Contribution" and 14.
    TExportFile Execute() override
    {
        ++TRecorded::Runs;
        TRecorded::Checked = TExportChecks::Current() != nullptr;
        TRecorded::SOCSO = FDocument.Header();
        if (TRecorded::Refuse)
            throw EExportFieldError(EExportFieldError::TReason::Negative, QStringLiteral("Contribution"), QStringLiteral("-1.00"), 14);
        return TRecorded::Outcome;
    }
};

class TRecordingLampiran1 final : public EIS_Lampiran1::TExport_Lampiran1 {
public:
    using EIS_Lampiran1::TExport_Lampiran1::TExport_Lampiran1;
    // Has no refusal: setting TRecorded::Refuse changes nothing for this family or for the joint
    // one.
    TExportFile Execute() override
    {
        ++TRecorded::Runs;
        TRecorded::Checked = TExportChecks::Current() != nullptr;
        TRecorded::EIS = FDocument.Header();
        return TRecorded::Outcome;
    }
};

class TRecordingSOCSOEIS final : public SOCSOEIS::TExport_SOCSOEIS {
public:
    using SOCSOEIS::TExport_SOCSOEIS::TExport_SOCSOEIS;
    TExportFile Execute() override
    {
        ++TRecorded::Runs;
        TRecorded::Checked = TExportChecks::Current() != nullptr;
        TRecorded::Joint = FDocument.Header();
        return TRecorded::Outcome;
    }
};

// Every key of a catalog served by the recording writer for a scope.
template <class TCatalog, class TWriter, class TRecording>
class TRecordingKeys {
public:
    // Remembers the class behind every key, then registers the recorder under the same keys. From
    // then on a form that looks up a key gets the recorder, whichever format it chose. Forms must
    // therefore save while this object lives.
    TRecordingKeys()
        : FKeys(TCatalog::GetKeys())
    {
        // The classes are fetched while the real registrations still stand, and in key order, so
        // FClasses[i] belongs to FKeys[i] when both are handed back to Register.
        for (const QString& k : FKeys)
            FClasses.push_back(TCatalog::Get(k));
        const std::vector<QString> keys(FKeys.begin(), FKeys.end());
        TCatalog::Unregister(keys);
        // Register takes two lists of equal length, so the one recording class is repeated once
        // per key.
        TCatalog::Register(keys, std::vector<typename TCatalog::TClass>(keys.size(), TWriter::template ClassOf<TRecording>()));
    }
    // Puts the remembered classes back, so later tests in the same process meet the real writers.
    // Two of these over one catalog must end in reverse order of their making, or the recorder
    // would be what gets restored last.
    ~TRecordingKeys()
    {
        const std::vector<QString> keys(FKeys.begin(), FKeys.end());
        TCatalog::Unregister(keys);
        TCatalog::Register(keys, FClasses);
    }

private:
    QStringList FKeys;
    std::vector<typename TCatalog::TClass> FClasses;
};

// One document per type, kept for the whole process and shared by the forms of that family. What a
// form writes into its header is still there for the next form, so tests that check header fields
// make their own documents.
template <class TDocument>
TDocument& WriteFormDocument()
{
    static TDocument a;
    // The detail count serves as the mark of a first call: the period and the single employee are
    // set once, and later calls add no second SITI.
    if (a.DetailCount() == 0) {
        a.Header().Year = 2024;
        a.Header().Month = 3;
        a.NewDetail().Name = QStringLiteral("SITI");
    }
    return a;
}

// Each with the employer's number its agency needs, as the profile gives.
EPFA::TA& EPFDocument()
{
    auto& a = WriteFormDocument<EPFA::TA>();
    // Set on each call, not only on the first, so a number changed in between is put right before
    // the next form visits the document.
    a.Header().EPFNo = QStringLiteral("12345678");
    return a;
}

SOCSO8A::T8A& SOCSODocument()
{
    auto& a = WriteFormDocument<SOCSO8A::T8A>();
    a.Header().SOCSONo_New = QStringLiteral("E1000012345Z");
    return a;
}

EIS_Lampiran1::TLampiran1& EISDocument()
{
    auto& a = WriteFormDocument<EIS_Lampiran1::TLampiran1>();
    a.Header().Code = QStringLiteral("E1000012345Z");
    return a;
}

SOCSOEIS::TSOCSOEIS& JointDocument()
{
    auto& a = WriteFormDocument<SOCSOEIS::TSOCSOEIS>();
    a.Header().SOCSONo = QStringLiteral("E1000012345Z");
    return a;
}

// The recording writer under every key of the four families.
struct TRecordingFamilies {
    // Each member covers a different catalog, so they do not touch one another's keys; together
    // they swap the writers when the struct is made and restore them when it goes.
    TRecordingKeys<EPFA::TExport_ACatalog, EPFA::TExport_A, TRecordingA> EPF;
    TRecordingKeys<SOCSO8A::TExport_8ACatalog, SOCSO8A::TExport_8A, TRecording8A> SOCSO;
    TRecordingKeys<EIS_Lampiran1::TExport_Lampiran1Catalog, EIS_Lampiran1::TExport_Lampiran1, TRecordingLampiran1> EIS;
    TRecordingKeys<SOCSOEIS::TExport_SOCSOEISCatalog, SOCSOEIS::TExport_SOCSOEIS, TRecordingSOCSOEIS> Joint;
};

// A write form of this package over its document, and how it saves.
struct TWriteFormCase {
    // Used for the trace of a failing check; nothing looks the form up by it.
    QString Name;
    // Gives a new form that has already visited its document, so a case can be run for several
    // outcomes without carrying over the state of an earlier save.
    std::function<std::unique_ptr<TContribWriteForm>()> Make;
    // Takes the base class, since the save methods are declared on different classes, and casts
    // down to the one it needs. It may only be given a form that came from the Make of the same
    // case.
    std::function<void(TContribWriteForm&)> Save;
};

// Builds the list from two hand-written agency forms, one entry for each code the three bank
// dialogs report, and two agency wizards. A bank added to a Codes() list is covered without a new
// entry here, but changes the count the test expects.
std::vector<TWriteFormCase> WriteFormCases()
{
    std::vector<TWriteFormCase> cases;
    cases.push_back({ QStringLiteral("EPF.BorangA.WF"),
        [] {
            auto f = std::make_unique<TWF_EPFBorangA_2007>();
            f->Visit(EPFDocument());
            return std::unique_ptr<TContribWriteForm>(std::move(f));
        },
        [](TContribWriteForm& f) { static_cast<TWF_EPFBorangA_2007&>(f).SaveToDisc(); } });
    cases.push_back({ QStringLiteral("SOCSO.Borang8A.WF"),
        [] {
            auto f = std::make_unique<TWF_SOCSOBorang8A>();
            f->Visit(SOCSODocument());
            return std::unique_ptr<TContribWriteForm>(std::move(f));
        },
        [](TContribWriteForm& f) { static_cast<TWF_SOCSOBorang8A&>(f).Save(); } });
    // The lambda takes the code by value because it runs long after this loop, when the loop's
    // reference no longer stands for anything.
    for (const QString& code : TEPFBankDialog::Codes())
        cases.push_back({ QStringLiteral("EPF.BorangA.%1.WF").arg(code),
            [code] {
                // The Latin-1 bytes are a temporary that lasts until the end of this statement, so
                // the pointer is good for the constructor's run and no longer.
                auto f = std::make_unique<TEPFBankDialog>(nullptr, code.toLatin1().constData());
                f->Visit(EPFDocument());
                return std::unique_ptr<TContribWriteForm>(std::move(f));
            },
            [](TContribWriteForm& f) { static_cast<TContribBankDialog&>(f).Save(); } });
    for (const QString& code : TSOCSOBankDialog::Codes())
        cases.push_back({ QStringLiteral("SOCSO.Borang8A.%1.WF").arg(code),
            [code] {
                auto f = std::make_unique<TSOCSOBankDialog>(nullptr, code.toLatin1().constData());
                f->Visit(SOCSODocument());
                return std::unique_ptr<TContribWriteForm>(std::move(f));
            },
            [](TContribWriteForm& f) { static_cast<TContribBankDialog&>(f).Save(); } });
    for (const QString& code : TEISBankDialog::Codes())
        cases.push_back({ QStringLiteral("EIS.Lampiran1.%1.WF").arg(code),
            [code] {
                auto f = std::make_unique<TEISBankDialog>(nullptr, code.toLatin1().constData());
                f->Visit(EISDocument());
                return std::unique_ptr<TContribWriteForm>(std::move(f));
            },
            [](TContribWriteForm& f) { static_cast<TContribBankDialog&>(f).Save(); } });
    cases.push_back({ QStringLiteral("EIS.Lampiran1.PERKESO.WF"),
        [] {
            auto f = std::make_unique<TWF_EIS_Lampiran1_PERKESO>();
            f->Visit(EISDocument());
            return std::unique_ptr<TContribWriteForm>(std::move(f));
        },
        [](TContribWriteForm& f) { static_cast<TContribAgencyWizard&>(f).Save(); } });
    cases.push_back({ QStringLiteral("SOCSOEIS.PERKESO.WF"),
        [] {
            auto f = std::make_unique<TWF_SOCSOEIS_PERKESO>();
            f->Visit(JointDocument());
            return std::unique_ptr<TContribWriteForm>(std::move(f));
        },
        [](TContribWriteForm& f) { static_cast<TContribAgencyWizard&>(f).Save(); } });
    return cases;
}

// One expected result of a save, used by two tests: the one over all forms reads Note, the one
// over the progress lines reads LastLine.
struct TOutcomeCase {
    const char* Checks;
    // Fed both into the status text and into the counts of the export file, so the two agree.
    // Success decides whether a file may exist at all.
    int Success, Errors;
    // The writer still succeeds in this case; it is the writing of its file that fails.
    bool ReadOnlyFolder;
    const char* LastLine; // %1: the path
    int Warnings;
    // What the form, open still, says under its folder row (%1: the path;
    // nullptr: nothing shown).
    const char* Note;
};
// Going by the rows, a failure or a warning each takes the plain success line away: 3 written with
// 2 warnings reads "File saved with 2 warning(s)", and 2 written with 1 failed and 2 warned names
// both numbers. With nothing written neither a count nor a path appears.
const TOutcomeCase kOutcomes[] = {
    { "all written: the file and the success line", 3, 0, false, "File saved successfully.", 0, "File saved successfully: %1" },
    { "some failed: the file, and never the success line", 2, 1, false, "File saved with 1 failure(s): %1", 0,
        "File saved with 1 failure(s): %1" },
    { "none written: no file", 0, 3, false, "Nothing was written.", 0, "Nothing was written." },
    { "a folder that refuses the file: the error names it, the earlier file stays", 3, 0, true, nullptr, 0, nullptr },
    { "all written, two warned: the file, and never the success line", 3, 0, false,
        "File saved with 2 warning(s): %1. The agency may refuse the records warned of above.", 2,
        "File saved with 2 warning(s): %1. The agency may refuse the records warned of above." },
    { "failed and warned: both counted", 2, 1, false, "File saved with 1 failure(s) and 2 warning(s): %1", 2,
        "File saved with 1 failure(s) and 2 warning(s): %1" },
};

// Makes a status of three lines. StatusOf(2, 1) gives "[SITI]: OK", "Total records: 3" and "Failed
// records: 1", the total being the sum of both counts.
QString StatusOf(int success, int errors)
{
    return QStringLiteral("[SITI]: OK\r\nTotal records: %1\r\nFailed records: %2").arg(success + errors).arg(errors);
}
} // namespace

TEST_F(GovForms, EveryWriteFormSavesOnlyWhatItsWriterWrote)
{
    TRecordingFamilies recording;
    const auto cases = WriteFormCases();
    // 40 forms in all. The fixed sum makes the test fail when a bank drops out of a Codes() list,
    // where the loop alone would quietly check fewer forms.
    ASSERT_EQ(cases.size(), 2u + 12u + 12u + 12u + 2u);
    for (const TWriteFormCase& form : cases)
        for (const TOutcomeCase& outcome : kOutcomes) {
            SCOPED_TRACE(form.Name.toStdString() + ": " + outcome.Checks);
            QTemporaryDir folder;
            const QString path = QDir(folder.path()).filePath(QStringLiteral("FILE.TXT"));
            // Declared after the temporary folder so that it is destroyed first: even when an
            // ASSERT leaves the test early, the folder can be written again before its removal is
            // tried.
            std::optional<TRefusingFolder> refusing;
            if (outcome.ReadOnlyFolder) {
                // The earlier file has to be made before the folder closes. The refusal covers
                // new, renamed and removed entries, not the content of a file already there, so a
                // form that overwrote FILE.TXT in place would get through and be caught by the
                // comparison with "earlier" below.
                QFile earlier(path);
                ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
                earlier.write("earlier");
                earlier.close();
                refusing.emplace(folder.path());
                // Root in a container without the right to mark files
                // immutable has no folder that refuses him; a folder of the
                // file's name in the way refuses even root.
                if (!refusing->Refuses()) {
                    refusing.reset();
                    // The file must go first, since mkpath cannot make a folder under a name a
                    // file holds.
                    ASSERT_TRUE(QFile::remove(path));
                    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("FILE.TXT")));
                    // The earlier content moves into the folder that is in the way, so the check
                    // after the save has something to compare here too, and the folder is not
                    // empty.
                    QFile inside(QDir(path).filePath(QStringLiteral("earlier")));
                    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
                    inside.write("earlier");
                }
            }
            TRecorded::Outcome = { QStringLiteral("FILE.TXT"), "written", StatusOf(outcome.Success, outcome.Errors), outcome.Success, outcome.Errors,
                outcome.Warnings };
            // Cleared before each save; otherwise a true left by the form before would hide one
            // that runs its writer without the checks.
            TRecorded::Checked = false;
            auto dialogs = std::make_shared<TScriptedDialogs>();
            // Takes the place of the dialog service until the end of this pass, so a message or a
            // question from the form cannot open a real window and wait for a click.
            TDialogsOverride scripted(dialogs);
            const auto f = form.Make();
            f->Dir()->setText(folder.path());
            const int runs = TRecorded::Runs;
            QString error;
            try {
                // Save is called directly and not through a button, so a failure to write the file
                // arrives here as an exception whose text can be checked.
                form.Save(*f);
            } catch (const Exception& e) {
                error = e.Message();
            }
            // The save is over; from here on the folder accepts files again and the checks only
            // read.
            refusing.reset();
            // One run for every outcome, the refused folder included: the writer is neither
            // skipped nor tried a second time.
            EXPECT_EQ(TRecorded::Runs, runs + 1);
            EXPECT_TRUE(TRecorded::Checked) << "the form runs its writer without the family's checks";
            if (outcome.ReadOnlyFolder) {
                EXPECT_TRUE(error.contains(folder.path())) << error.toStdString();
                // Finds the earlier content in either arrangement: in FILE.TXT itself, or in the
                // file inside the folder that took its name.
                QFile earlier(QFileInfo(path).isDir() ? QDir(path).filePath(QStringLiteral("earlier")) : path);
                ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
                EXPECT_EQ(earlier.readAll(), "earlier");
                ASSERT_TRUE(f->SavedNote());
                EXPECT_TRUE(f->SavedNote()->isHidden()) << "a refused file is told once, by the failure";
                continue;
            }
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
            // Partly failed still means a file, as with 2 written and 1 failed; with 0 written
            // there must be none, not even an empty one.
            EXPECT_EQ(QFile::exists(path), outcome.Success > 0);
            // The path is the form's own record of a saved file and has to agree with the disk:
            // empty exactly when nothing was written.
            EXPECT_EQ(f->SavedPath().isEmpty(), outcome.Success == 0);
            // The form stays open for another save, saying what this one
            // did; its Cancel then closes what is done.
            ASSERT_TRUE(f->SavedNote());
            EXPECT_FALSE(f->SavedNote()->isHidden());
            // "Nothing was written." has no %1; arg then leaves the text as it is, so one
            // comparison serves all rows.
            EXPECT_EQ(f->SavedNote()->text(), QString::fromLatin1(outcome.Note).arg(path));
            const auto* cancel = f->findChild<QPushButton*>(QStringLiteral("btnCancel"));
            ASSERT_TRUE(cancel);
            // The caption changes only once a file exists. After 0 written records there is
            // nothing finished to close, and the button still reads "Cancel".
            EXPECT_EQ(cancel->text(), outcome.Success > 0 ? QStringLiteral("Close") : QStringLiteral("Cancel"));
        }
}

// The lines of a save, as the progress dialog shows them: the writer's
// status, then one result line, the success line only without failures.
TEST_F(GovForms, TheLinesOfASaveNeverClaimSuccessOverAFailure)
{
    for (const TOutcomeCase& outcome : kOutcomes) {
        // Such a row has no LastLine, and this test has no folder that refuses.
        if (outcome.ReadOnlyFolder)
            continue;
        SCOPED_TRACE(outcome.Checks);
        QTemporaryDir folder;
        TWF_EPFBorangA_2007 f;
        f.Dir()->setText(folder.path());
        const TExportFile file { QStringLiteral("FILE.TXT"), "written", StatusOf(outcome.Success, outcome.Errors), outcome.Success, outcome.Errors,
            outcome.Warnings };
        // RunWriter takes any callable that yields an export file, so neither a document nor the
        // recording catalogs are needed to see the lines it makes.
        const QStringList lines = f.RunWriter([&] { return file; });
        // Three lines come from the status text, split at its line ends, and one is added as the
        // result. For 2 written and 1 failed the last two read "Failed records: 1" and "File saved
        // with 1 failure(s): " with the path.
        ASSERT_EQ(lines.size(), 4);
        EXPECT_EQ(lines[0], "[SITI]: OK");
        EXPECT_EQ(lines[2], QStringLiteral("Failed records: %1").arg(outcome.Errors));
        const QString last = QString::fromLatin1(outcome.LastLine);
        // The path is put in only where the text has a place for it; the plain success line and
        // "Nothing was written." are compared as they stand.
        EXPECT_EQ(lines[3], last.contains(QLatin1String("%1")) ? last.arg(QDir(folder.path()).filePath(QStringLiteral("FILE.TXT"))) : last);
    }
}

// A writer that refuses the document (a negative amount) is told once
// through the dialog service: no file, no success line.
TEST_F(GovForms, AWritersRefusalIsToldOnceAndWritesNothing)
{
    // Only the EPF writers are replaced, as the form used here writes no other family.
    TRecordingKeys<EPFA::TExport_ACatalog, EPFA::TExport_A, TRecordingA> epf;
    QTemporaryDir folder;
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    TRecorded::Refuse = true;
    TWF_EPFBorangA_2007 f;
    f.Visit(EPFDocument());
    f.Dir()->setText(folder.path());
    // The real button is clicked, not SaveToDisc called, because the point is what the user gets:
    // the writer's exception has to end in a message and not leave the click.
    f.findChild<QPushButton*>(QStringLiteral("btnSaveToDisc"))->click();
    // Reset before the first ASSERT, which would leave the function at once and let later tests
    // meet a writer that still refuses.
    TRecorded::Refuse = false;
    ASSERT_EQ(dialogs->Texts().size(), 1);
    EXPECT_TRUE(dialogs->Texts()[0].contains(QLatin1String("Employee EPF"))) << dialogs->Texts()[0].toStdString();
    EXPECT_TRUE(dialogs->Texts()[0].contains(QLatin1String("-1.00"))) << dialogs->Texts()[0].toStdString();
    // Hidden files are listed too, so a half-written file under a dot name would also be found.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_TRUE(f.SavedPath().isEmpty());
}

// The folder box starts at the company's last folder (the user's home when
// none is stored); a cancelled pick changes nothing, a confirmed one is
// offered again by every write form; a save stores its folder.
TEST_F(GovForms, TheCompanysLastFolderIsSharedByTheWriteForms)
{
    // An empty entry stands for a company that has not chosen a folder yet.
    TDBRegistry(Seed->Db).Set(QStringLiteral("default.directory"), QString());
    {
        // Each form lives in its own block and is gone before the next one opens, so a folder the
        // next form shows must have come through the registry.
        TWF_EPFBorangA_2007 f;
        EXPECT_EQ(f.Dir()->text(), QDir::homePath()) << "never C:\\";
    }
    QTemporaryDir chosen, saved;
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    {
        TWF_SOCSOBorang8A f;
        f.Browse(); // cancelled: no file answer
        EXPECT_EQ(f.Dir()->text(), QDir::homePath());
    }
    // The box showed the home folder all along, but that default must not be stored by a cancelled
    // pick.
    EXPECT_EQ(TDBRegistry(Seed->Db).Get(QStringLiteral("default.directory")), QString());
    {
        TEPFBankDialog f(nullptr, "MBBEMY");
        // The answer is laid ready before Browse asks, since the question is answered within the
        // call.
        dialogs->AnswerFile(chosen.path());
        f.Browse();
        EXPECT_EQ(f.Dir()->text(), chosen.path());
    }
    // Stored by the confirmed pick itself; no file has been saved at this point.
    EXPECT_EQ(TDBRegistry(Seed->Db).Get(QStringLiteral("default.directory")), chosen.path());
    {
        TSOCSOBankDialog f(nullptr, "UOVBMY");
        EXPECT_EQ(f.Dir()->text(), chosen.path());
        // A click into UOB's folder box asks for a folder (here cancelled).
        const int asked = int(dialogs->FilesAsked().size());
        // A release of the left button sent straight to the box; sendEvent returns after the
        // handler has run, so the count can be read in the next statement.
        QMouseEvent press(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.Dir(), &press);
        EXPECT_EQ(int(dialogs->FilesAsked().size()), asked + 1);
        EXPECT_EQ(f.Dir()->text(), chosen.path());
        // Setting the text stores nothing yet; it is the save in the next step that makes this the
        // company's folder.
        f.Dir()->setText(saved.path());
        f.RunWriter([] { return TExportFile { QStringLiteral("F.TXT"), "x", QString(), 1, 0 }; });
    }
    EXPECT_EQ(TDBRegistry(Seed->Db).Get(QStringLiteral("default.directory")), saved.path());
    TWF_EPFBorangA_2007 next;
    EXPECT_EQ(next.Dir()->text(), saved.path());
    // A folder that is not there is refused before anything is written.
    next.Dir()->setText(QDir(saved.path()).filePath(QStringLiteral("gone")));
    EXPECT_THROW(next.RunWriter([] { return TExportFile { QStringLiteral("F.TXT"), "x", QString(), 1, 0 }; }), EUserError);
}

namespace {
// A bank dialog's format chosen, controls set, and what "Save" must put in
// the header.
enum class TFamily { EPF, SOCSO, EIS };
// The dialog is made from Family and Code, then Format and Set act on it as a user would, then it
// saves; Key and Expect are compared last.
struct TBankCase {
    const char* Checks;
    TFamily Family;
    const char* Code;
    // A place in the dialog's list of formats, which says nothing about the numbers in the key.
    int Format; // -1: the dialog's own
    // Runs after the format is chosen, so it may fill that format's controls or move on to another
    // format. Null when nothing is typed.
    std::function<void(TContribBankDialog&)> Set;
    const char* Key;
    // Looks at the header the recorder kept, not at the document, so it sees what the writer would
    // have seen. It is called without a test for null; a row with nothing to check gives an empty
    // lambda.
    std::function<void()> Expect;
};

// Differs on purpose from the 20 April 2024 the test sets as today, so a date in the header tells
// which of the two the dialog took.
const TDateTime kWorking = TDateTime::EncodeDate(2024, 4, 5);

std::vector<TBankCase> BankCases()
{
    // Place in the list and key go apart: for RHB's EPF dialog places 0, 1 and 2 give
    // RHBBMY_0_EPF_1, RHBBMY_0_EPF_0 and RHBBMY_1_EPF_0. Reordering a dialog's formats without its
    // keys would write another format than the one chosen, and these rows would show it.
    return {
        { "Maybank opens on Universal Payment: indicator 02, Selangor, value date the working date", TFamily::EPF, "MBBEMY", -1, nullptr,
            "MBBEMY_0_EPF_0",
            [] {
                EXPECT_EQ(TRecorded::EPF.PaymentIndicator, "02");
                EXPECT_EQ(TRecorded::EPF.StateCode, "10");
                EXPECT_EQ(TRecorded::EPF.ValueDate, kWorking);
            } },
        { "Maybank HRPay: service type 20, live, not confidential, the typed account", TFamily::EPF, "MBBEMY", 0,
            [](TContribBankDialog& d) { static_cast<QLineEdit*>(d.Control(0, QStringLiteral("edCompanyAccNo")))->setText(QStringLiteral("514011223344")); },
            "MBBEMY_1_EPF_0",
            [] {
                EXPECT_EQ(TRecorded::EPF.ServiceType, "20");
                EXPECT_EQ(TRecorded::EPF.TestingMode, "L");
                EXPECT_EQ(TRecorded::EPF.Confidential, " ");
                EXPECT_EQ(TRecorded::EPF.BankAccNo, "514011223344");
                EXPECT_EQ(TRecorded::EPF.ProcessDate, kWorking);
            } },
        { "Hong Leong ePayment is the variant 2 key though listed first", TFamily::EPF, "HLBBMY", 0, nullptr, "HLBBMY_2_EPF_0",
            [] { EXPECT_EQ(TRecorded::EPF.StateCode, "10"); } },
        { "RHB Text is the variant 1 key", TFamily::EPF, "RHBBMY", 0, nullptr, "RHBBMY_0_EPF_1", [] { EXPECT_EQ(TRecorded::EPF.Media, "DSK"); } },
        { "RHB Excel is the variant 0 key", TFamily::EPF, "RHBBMY", 1, nullptr, "RHBBMY_0_EPF_0", [] {} },
        { "CIMB: the transaction date at its hour and minute", TFamily::EPF, "CIBBMY", -1,
            [](TContribBankDialog& d) {
                // The 41 seconds are there to be dropped: 09:30:41 in the box must reach the
                // header as 09:30:00.
                static_cast<QDateTimeEdit*>(d.Control(0, QStringLiteral("edTransDate")))->setDateTime(QDateTime(QDate(2024, 1, 15), QTime(9, 30, 41)));
            },
            "CIBBMY_0_EPF_0",
            [] {
                EXPECT_EQ(TRecorded::EPF.ProcessDate, TDateTime::EncodeDateTime(2024, 1, 15, 9, 30, 0));
                EXPECT_EQ(TRecorded::EPF.StateCode, "10");
                EXPECT_EQ(TRecorded::EPF.TestingMode, "N");
            } },
        { "AmBank Net Payroll: the state without a leading zero, Kuala Lumpur", TFamily::EPF, "ARBKMY", -1, nullptr, "ARBKMY_0_EPF_0",
            [] {
                EXPECT_EQ(TRecorded::EPF.StateCode, "14");
                EXPECT_EQ(TRecorded::EPF.PaymentIndicator, "N");
            } },
        { "RHB Bulk Pay: the value date is the day the file is written", TFamily::EPF, "RHBBMY", 2,
            [](TContribBankDialog& d) { static_cast<QLineEdit*>(d.Control(2, QStringLiteral("edCorporateID")))->setText(QStringLiteral("12ab34")); },
            "RHBBMY_1_EPF_0",
            [] {
                // The overridden clock's day, not the working date of 5 April.
                EXPECT_EQ(TRecorded::EPF.ValueDate, TDateTime::EncodeDate(2024, 4, 20));
                EXPECT_EQ(TRecorded::EPF.CorporateCode, "1234") << "digits only";
                EXPECT_EQ(TRecorded::EPF.RecordNo, 1);
            } },
        { "Alliance SOCSO opens on the 12-digit employer code", TFamily::SOCSO, "MFBBMY", -1, nullptr, "MFBBMY_0_SOCSO_0", [] {} },
        { "Alliance SOCSO 9 digits", TFamily::SOCSO, "MFBBMY", 0, nullptr, "MFBBMY_0_SOCSO_1", [] {} },
        { "Hong Leong SOCSO ePayment writes Selangor", TFamily::SOCSO, "HLBBMY", 0, nullptr, "HLBBMY_2_SOCSO_0",
            [] { EXPECT_EQ(TRecorded::SOCSO.StateCode, "10"); } },
        { "Hong Leong SOCSO Connect First writes no state", TFamily::SOCSO, "HLBBMY", 2, nullptr, "HLBBMY_1_SOCSO_0",
            [] { EXPECT_EQ(TRecorded::SOCSO.StateCode, ""); } },
        { "RHB SOCSO Bulk Pay: today's value date whatever the working date", TFamily::SOCSO, "RHBBMY", 3, nullptr, "RHBBMY_1_SOCSO_0",
            [] { EXPECT_EQ(TRecorded::SOCSO.ValueDate, TDateTime::EncodeDate(2024, 4, 20)); } },
        { "RHB SOCSO opens on Text (New)", TFamily::SOCSO, "RHBBMY", -1, nullptr, "RHBBMY_0_SOCSO_2", [] {} },
        { "OCBC SOCSO: test file, tape 1, the debiting date", TFamily::SOCSO, "OCBCMY", -1, nullptr, "OCBCMY_0_SOCSO_0",
            [] {
                EXPECT_EQ(TRecorded::SOCSO.TestFile, "Y");
                EXPECT_EQ(TRecorded::SOCSO.FTapeID, 1);
                EXPECT_EQ(TRecorded::SOCSO.ValueDate, kWorking);
            } },
        { "Maybank SOCSO Universal Payment: indicator 02", TFamily::SOCSO, "MBBEMY", -1, nullptr, "MBBEMY_0_SOCSO_0",
            [] { EXPECT_EQ(TRecorded::SOCSO.FPaymentIndicator, "02"); } },
        { "CIMB SOCSO old layout", TFamily::SOCSO, "CIBBMY", 1, nullptr, "CIBBMY_0_SOCSO_1", [] {} },
        { "UOB SOCSO: batch 1 on the transfer date", TFamily::SOCSO, "UOVBMY", -1, nullptr, "UOVBMY_0_SOCSO_0",
            [] {
                EXPECT_EQ(TRecorded::SOCSO.BatchNo, 1);
                EXPECT_EQ(TRecorded::SOCSO.ValueDate, kWorking);
            } },
        { "Affin CIB copies nothing", TFamily::EIS, "PHBMMY", -1, nullptr, "PHBMMY_0_EIS_0",
            [] { EXPECT_EQ(TRecorded::EIS.PaymentIndicator, ""); } },
        { "AffinMax: indicator 02, the value date, account and corporate code", TFamily::EIS, "PHBMMY", 1,
            [](TContribBankDialog& d) {
                // The first argument of Control is the place of the format that owns the control,
                // 1 here, as in the row's Format.
                static_cast<QLineEdit*>(d.Control(1, QStringLiteral("edAffinMax_DebitAccNo")))->setText(QStringLiteral("1002003004"));
                static_cast<QLineEdit*>(d.Control(1, QStringLiteral("edAffinMax_CorporateCode")))->setText(QStringLiteral("AFF01"));
            },
            "PHBMMY_1_EIS_0",
            [] {
                EXPECT_EQ(TRecorded::EIS.PaymentIndicator, "02");
                EXPECT_EQ(TRecorded::EIS.ValueDate, kWorking);
                EXPECT_EQ(TRecorded::EIS.AccNo, "1002003004");
                EXPECT_EQ(TRecorded::EIS.CorporateID, "AFF01");
            } },
        { "AffinMax filled, then Affin CIB chosen: its fields stay out of the header", TFamily::EIS, "PHBMMY", -1,
            [](TContribBankDialog& d) {
                // The row leaves Format at -1 and switches by itself, because the fields must be
                // filled while AffinMax is chosen and the choice taken back afterwards.
                d.SetActiveFormat(1);
                static_cast<QLineEdit*>(d.Control(1, QStringLiteral("edAffinMax_DebitAccNo")))->setText(QStringLiteral("1002003004"));
                d.SetActiveFormat(0);
            },
            "PHBMMY_0_EIS_0", [] { EXPECT_EQ(TRecorded::EIS.AccNo, ""); } },
        { "AmBank Net Payroll takes the AutoPay page's credit date", TFamily::EIS, "ARBKMY", 0,
            [](TContribBankDialog& d) { static_cast<QDateEdit*>(d.Control(1, QStringLiteral("edValueDate")))->setDate(QDate(2024, 4, 8)); },
            "ARBKMY_0_EIS_0", [] { EXPECT_EQ(TRecorded::EIS.ValueDate, TDateTime::EncodeDate(2024, 4, 8)); } },
        { "AmAccess Biz is the variant 2 key", TFamily::EIS, "ARBKMY", 2, nullptr, "ARBKMY_2_EIS_0", [] {} },
        { "Hong Leong Connect First still takes the state chosen on Connect BIZ", TFamily::EIS, "HLBBMY", -1,
            [](TContribBankDialog& d) {
                auto* state = static_cast<QComboBox*>(d.Control(0, QStringLiteral("edStateCode")));
                // The state is found by its code and not by its position. Were the code not in the
                // list, findData would give -1, the box would have no choice, and the expected
                // "14" could not come out.
                state->setCurrentIndex(state->findData(QStringLiteral("14")));
                d.FileFormat()->setCurrentIndex(1);
            },
            "HLBBMY_1_EIS_0", [] { EXPECT_EQ(TRecorded::EIS.StateCode, "14"); } },
        { "Hong Leong Connect BIZ opens on Selangor", TFamily::EIS, "HLBBMY", -1, nullptr, "HLBBMY_0_EIS_0",
            [] { EXPECT_EQ(TRecorded::EIS.StateCode, "10"); } },
        { "Maybank EIS: the account keeps its digits", TFamily::EIS, "MBBEMY", -1,
            [](TContribBankDialog& d) {
                static_cast<QLineEdit*>(d.Control(0, QStringLiteral("edUni_AccNo")))->setText(QStringLiteral("5140-1122-33"));
                static_cast<QLineEdit*>(d.Control(0, QStringLiteral("edUni_ClientBatchID")))->setText(QStringLiteral("EIS-032024"));
            },
            "MBBEMY_0_EIS_0",
            [] {
                // The hyphens of "5140-1122-33" are dropped from the account, while the batch ID
                // below keeps its letters and hyphen.
                EXPECT_EQ(TRecorded::EIS.AccNo, "5140112233");
                EXPECT_EQ(TRecorded::EIS.ClientBatchID, "EIS-032024");
                EXPECT_EQ(TRecorded::EIS.ValueDate, kWorking);
            } },
        { "OCBC EIS: tape 2 to start with", TFamily::EIS, "OCBCMY", -1, nullptr, "OCBCMY_0_EIS_0",
            [] {
                EXPECT_EQ(TRecorded::EIS.SeqNo, 2);
                EXPECT_EQ(TRecorded::EIS.ValueDate, kWorking);
            } },
        { "Public Bank EIS Excel is the variant 1 document key", TFamily::EIS, "PBBEMY", 1, nullptr, "PBBEMY_0_EIS_1", [] {} },
        { "UOB EIS: batch 1 on the transfer date", TFamily::EIS, "UOVBMY", -1, nullptr, "UOVBMY_0_EIS_0",
            [] {
                EXPECT_EQ(TRecorded::EIS.SeqNo, 1);
                EXPECT_EQ(TRecorded::EIS.ValueDate, kWorking);
            } },
    };
}
} // namespace

TEST_F(GovForms, TheBanksDialogsChooseTheirKeysAndFillTheHeader)
{
    // Has to stand before the first save and live through the loop, since each dialog's key is
    // looked up in the catalogs when it saves.
    TRecordingFamilies recording;
    TAppClockOverride today(TDateTime::EncodeDate(2024, 4, 20));
    TRecorded::Outcome = { QStringLiteral("BANK.TXT"), "x", StatusOf(1, 0), 1, 0 };
    for (const TBankCase& c : BankCases()) {
        SCOPED_TRACE(c.Checks);
        QTemporaryDir folder;
        // New documents for each row: a field filled by one dialog, such as the AffinMax account,
        // would otherwise still be in the header when a later row expects it empty.
        EPFA::TA a;
        SOCSO8A::T8A s;
        EIS_Lampiran1::TLampiran1 l;
        // One empty detail each, so the documents are not without records; the counts of the save
        // come from TRecorded::Outcome.
        a.NewDetail();
        s.NewDetail();
        l.NewDetail();
        a.Header().EPFNo = QStringLiteral("12345678");
        s.Header().SOCSONo_Old = QStringLiteral("A12345678");
        s.Header().SOCSONo_New = QStringLiteral("E1000012345Z");
        l.Header().Code = QStringLiteral("E1000012345Z");
        // Held by the class the three dialogs share. Visit is called while the exact type is still
        // known, since each dialog takes its own family's document.
        std::unique_ptr<TContribBankDialog> d;
        if (c.Family == TFamily::EPF) {
            auto e = std::make_unique<TEPFBankDialog>(nullptr, c.Code);
            e->Visit(a);
            d = std::move(e);
        } else if (c.Family == TFamily::SOCSO) {
            auto e = std::make_unique<TSOCSOBankDialog>(nullptr, c.Code);
            e->Visit(s);
            d = std::move(e);
        } else {
            auto e = std::make_unique<TEISBankDialog>(nullptr, c.Code);
            e->Visit(l);
            d = std::move(e);
        }
        if (c.Format >= 0)
            d->FileFormat()->setCurrentIndex(c.Format);
        // A std::function made from nullptr is empty, and calling it would throw.
        if (c.Set)
            c.Set(*d);
        // Overwrites the folder the dialog took from the registry, so the row's file lands in its
        // own temporary folder.
        d->Dir()->setText(folder.path());
        d->Save();
        EXPECT_EQ(d->Key(), c.Key);
        c.Expect();
        EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("BANK.TXT"))));
    }
}

// A format of another page hides the controls of the others: Hong Leong's
// state is not in sight on Connect First, RHB's Bulk Pay fields only on Bulk
// Pay, AmBank's credit date only on AutoPay.
TEST_F(GovForms, ABanksFormatShowsOnlyItsOwnControls)
{
    TSOCSOBankDialog hlb(nullptr, "HLBBMY");
    // isVisible is false for every control of a window that is not shown, so without show() the
    // checks for hidden controls would pass for the wrong reason.
    hlb.show();
    EXPECT_TRUE(hlb.Control(0, QStringLiteral("edStateCode"))->isVisible());
    hlb.FileFormat()->setCurrentIndex(2);
    EXPECT_FALSE(hlb.Control(0, QStringLiteral("edStateCode"))->isVisible());
    TSOCSOBankDialog amb(nullptr, "ARBKMY");
    amb.show();
    EXPECT_FALSE(amb.Control(1, QStringLiteral("edCreditDate"))->isVisible());
    // Goes on to the format with the date and then past it, so the control is seen to appear and
    // to go away again, not merely to start hidden.
    amb.FileFormat()->setCurrentIndex(1);
    EXPECT_TRUE(amb.Control(1, QStringLiteral("edCreditDate"))->isVisible());
    amb.FileFormat()->setCurrentIndex(2);
    EXPECT_FALSE(amb.Control(1, QStringLiteral("edCreditDate"))->isVisible());
    TEPFBankDialog mbb(nullptr, "MBBEMY");
    mbb.show();
    EXPECT_EQ(mbb.windowTitle(), "Maybank - EPF Payment");
    // Both of Maybank's EPF files carry the stand-in hash: the dialog says
    // so before a file is written; another bank's says nothing of it.
    EXPECT_TRUE(mbb.HashNotice()->isVisible());
    EXPECT_EQ(mbb.HashNotice()->text(), THash_MBBEMY::Notice());
    EXPECT_FALSE(amb.HashNotice()->isVisible());
    // No document has been visited, yet the example carries 042024, the month of the working date
    // used above.
    EXPECT_TRUE(mbb.Control(1, QStringLiteral("edUni_ClientBatchID"))->toolTip().endsWith(QLatin1String("e.g: EPF-042024")));
    EXPECT_FALSE(TOffscreenKit::SavePng(&mbb, QStringLiteral("epf-maybank-dialog"), QSize(640, mbb.sizeHint().height())).isEmpty());
    mbb.FileFormat()->setCurrentIndex(0);
    EXPECT_TRUE(mbb.HashNotice()->isVisible());
    EXPECT_FALSE(TOffscreenKit::SavePng(&mbb, QStringLiteral("epf-maybank-dialog-hrpay"), QSize(640, mbb.sizeHint().height())).isEmpty());
}

// UOB's file carries the month's rates: the one the runs paid at.
TEST_F(GovForms, UOBTakesTheRatesTheMonthWasPaidAt)
{
    // Year and month are set before Visit, which looks up the rates by them and writes them into
    // this document's header; no save is needed for the header to change.
    EPFA::TA a;
    a.Header().Year = 2024;
    a.Header().Month = 3;
    TEPFBankDialog uob(nullptr, "UOVBMY");
    uob.Visit(a);
    EXPECT_EQ(a.Header().EE_EPFRate, 11_cur);
    EXPECT_EQ(a.Header().ER_EPFRate, 13_cur);
}

// The agency's SOCSO form: June 2014 in the layout before July 2014 with
// the old employer number on the label, July 2014 in the new one; three
// contributions give Lampiran A and the label their total and count.
// Each agency's write form is laid out alike: the agency's picture and the
// links of its steps on the left, the step's title over the folder row and
// its "Save" at the top, no empty area over the folder;
// a form of one file saves through its one writer key.
TEST_F(GovForms, TheAgenciesWriteFormsAreLaidOutAlike)
{
    const struct {
        const char* Form;
        const char* Title;
        // Null for the forms whose key is not checked here.
        const char* Key; // a one-file agency form's
    } forms[] = {
        { "EPF.BorangA.WF", "Save Borang A to File", nullptr },
        { "SOCSO.Borang8A.WF", "Save Borang 8A to File", nullptr },
        { "Tax.BorangCP39.WF", "Save Borang CP39 to File", nullptr },
        { "EIS.Lampiran1.PERKESO.WF", "Save EIS Lampiran 1 to File", "EIS_0_EIS_0" },
        { "SOCSOEIS.PERKESO.WF", "Save SOCSO + EIS Contribution to File", "SOCSOEIS_0_SOCSOEIS_0" },
    };
    for (const auto& c : forms) {
        SCOPED_TRACE(c.Form);
        // Made by name through the catalog, as the program opens it, and without a parent, so the
        // pointer alone owns the form.
        std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QLatin1String(c.Form), nullptr));
        ASSERT_TRUE(form);
        // A fixed size, so that the height check below means the same for each form: a third of
        // 440 is 146 in whole numbers, and the folder box must begin above that.
        form->resize(760, 440);
        form->show();
        auto* wizard = dynamic_cast<TContribWizard*>(form.get());
        ASSERT_TRUE(wizard) << "a form of its own, not a bank's dialog";
        EXPECT_EQ(wizard->ActivePageIndex(), 0);
        QLabel* title = nullptr;
        // The title is found by its text among the visible labels, so a title that sits on a page
        // not shown does not count.
        for (QLabel* l : form->findChildren<QLabel*>())
            if (l->isVisible() && l->text() == QLatin1String(c.Title))
                title = l;
        ASSERT_TRUE(title);
        const QWidget* dir = form->findChild<QLineEdit*>(QStringLiteral("edDir"));
        ASSERT_TRUE(dir && dir->isVisible());
        // Title and box may sit in different containers, so both positions are mapped into the
        // form before they are compared.
        const int top = title->mapTo(form.get(), QPoint()).y(), folder = dir->mapTo(form.get(), QPoint()).y();
        EXPECT_GT(folder, top);
        EXPECT_LT(folder, form->height() / 3) << "the folder stands under the title, not under an empty area";
        if (c.Key) {
            // The cast is not checked at run time; a row may carry a key only if its form derives
            // from TContribAgencyWizard.
            EXPECT_EQ(static_cast<TContribAgencyWizard*>(wizard)->Key(), QLatin1String(c.Key));
        }
        EXPECT_FALSE(TOffscreenKit::SavePng(form.get(), QStringLiteral("agency-write-form-%1").arg(QLatin1String(c.Form)), QSize(760, 440)).isEmpty());
    }
}

TEST_F(GovForms, SOCSOAgencyFormByPeriod)
{
    // The two months on either side of the change: June must give the key ending in 0 and the old
    // employer number, July the key ending in 1 and the new number. Both numbers are in each
    // document, so the choice can only come from the period.
    for (const auto& [month, key, number, png] : { std::tuple { 6, "SOCSO_0_SOCSO_0", "B3201234567Z", "socso-agency-201406" },
             std::tuple { 7, "SOCSO_0_SOCSO_1", "E12345678901", "socso-agency-201407" } }) {
        SCOPED_TRACE(month);
        SOCSO8A::T8A a;
        a.Header().Year = 2014;
        a.Header().Month = month;
        a.Header().SOCSONo_Old = QStringLiteral("B3201234567Z");
        a.Header().SOCSONo_New = QStringLiteral("E12345678901");
        a.Header().CompanyName = QStringLiteral("Syarikat Maju Jaya Sdn Bhd");
        a.Header().OfficerName = QStringLiteral("Rosnah Binti Ahmad");
        a.Header().PaymentMethod = QStringLiteral("H");
        a.Header().Ref = QStringLiteral("123456");
        // The amounts add up to 49.40 + 35.10 + 112.35 = 196.85 over 3 details, which is what both
        // reports must show.
        for (const Currency c : { 49.40_cur, 35.10_cur, 112.35_cur })
            a.NewDetail().Contribution = c;
        TWF_SOCSOBorang8A f;
        f.Visit(a);
        // The key is settled by Visit alone, before any save.
        EXPECT_EQ(f.Key(), key);
        EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("edEmployerSOCSORef"))->text(), number);
        EXPECT_TRUE(f.HasRef());
        const auto lampiran = f.LampiranAParams();
        EXPECT_EQ(lampiran->Get(QStringLiteral("ContributionAmt"))->AsVariant().AsCurrency(), 196.85_cur);
        EXPECT_EQ(lampiran->Get(QStringLiteral("TotalEmployees"))->AsVariant().AsInteger(), 3);
        EXPECT_EQ(lampiran->AsString(QStringLiteral("PaymentMethod")), "H");
        // Changes the month printed on the label only. The label's parameters are fetched after
        // this and show 8, while Lampiran A, asked again, still gives the document's 6 or 7.
        f.findChild<QSpinBox*>(QStringLiteral("edMonth"))->setValue(8);
        const auto label = f.DiscLabelParams();
        EXPECT_EQ(label->Get(QStringLiteral("ContributionAmt"))->AsVariant().AsCurrency(), 196.85_cur);
        EXPECT_EQ(label->Get(QStringLiteral("Month"))->AsVariant().AsInteger(), 8);
        EXPECT_EQ(f.LampiranAParams()->Get(QStringLiteral("Month"))->AsVariant().AsInteger(), month) << "the file's month stays";
        // Turns to the third page so that the picture shows that step and not the first.
        f.SetActivePageIndex(2);
        EXPECT_FALSE(TOffscreenKit::SavePng(&f, QLatin1String(png), QSize(760, 440)).isEmpty());
    }
}
