// The salary-credit dialogs over the writers' shared document: each writer
// key reached through its bank's dialog, copying exactly the settings the
// writers' golden files are written with; the banks' particular cases; and
// the package's registration of its dialogs.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <map>

#include "Bank.Giro.Dialog.h"
#include "Bank.Giro.MBBEMY.fm.h"
#include "App.Session.h"
#include "Bank.Giro.Reg.h"
#include "DB.Registry.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Export.Clock.h"
#include "Form.Catalog.h"
#include "GiroFixture.h"
#include "Golden.h"
#include "Offscreen.Kit.h"
#include "Package.h"
#include "Payroll.GUI.Bank.MY.Reg.h"
#include "Payroll.Seed.h"

using namespace Bank_Giro;
using H = TGiroFormat_Header;

namespace {
// The banks the package's names file serves, in its order.
QStringList NamesFileBanks()
{
    return QStringList {
#define TESSALY_NAME(id, cls) QStringLiteral(id),
#include "Payroll.GUI.Bank.MY.Names.inc"
#undef TESSALY_NAME
    };
}


// The day the writers' golden files are written, and the working date the
// dialogs' dates start at.
const TDateTime kToday = TDateTime::EncodeDateTime(2024, 2, 3, 14, 5, 9);

class GiroDialogs : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TOffscreenKit::App(); }
    std::unique_ptr<TBankGiroDialog> Open(const QString& code, TGiroFormat& doc)
    {
        QWidget* w = TFormClassCatalog::New(code, nullptr);
        auto* d = dynamic_cast<TBankGiroDialog*>(w);
        if (!d) {
            delete w;
            ADD_FAILURE() << "no dialog for " << code.toStdString();
            return nullptr;
        }
        d->Visit(doc);
        d->Dir()->setText(FFolder.path());
        return std::unique_ptr<TBankGiroDialog>(d);
    }
    QStringList Saved() const { return QDir(FFolder.path()).entryList(QDir::Files, QDir::Name); }
    QByteArray SavedBytes(const QString& name) const
    {
        QFile f(QDir(FFolder.path()).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    TExportClockOverride FClock { kToday };
    std::shared_ptr<TScriptedDialogs> FDialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride FOverride { FDialogs };
    QTemporaryDir FFolder;
};

// The format of a dialog whose key it is.
int FormatOf(const TBankGiroDialog& d, const QString& key)
{
    const auto& formats = d.Descriptor().Formats;
    for (size_t i = 0; i < formats.size(); ++i)
        if (formats[i].Key == key)
            return int(i);
    return -1;
}

// Chooses a format as the user does: its radio button, or the list.
void Choose(TBankGiroDialog& d, int format)
{
    if (QRadioButton* rb = d.FormatButton(format))
        rb->click();
    else {
        d.FileFormat()->setCurrentIndex(format);
        emit d.FileFormat()->activated(format);
    }
}

// Every control of every page set to what no key's settings hold.
void FillWithJunk(TBankGiroDialog& d)
{
    for (QLineEdit* e : d.findChildren<QLineEdit*>())
        if (e->objectName() != u"edDir")
            e->setText(QStringLiteral("99"));
    for (QSpinBox* s : d.findChildren<QSpinBox*>())
        s->setValue(s->maximum());
    for (QDateEdit* e : d.findChildren<QDateEdit*>())
        e->setDate(QDate(2030, 1, 1));
    for (QCheckBox* c : d.findChildren<QCheckBox*>())
        c->setChecked(!c->isChecked());
    for (QComboBox* c : d.findChildren<QComboBox*>())
        if (c != d.FileFormat())
            c->setCurrentIndex(c->count() - 1);
}

// The chosen format's controls set to the header's values of their fields.
void FillFrom(TBankGiroDialog& d, int format, const H& h)
{
    const int page = d.PageOf(format);
    for (const TBankField& f : d.Descriptor().Formats.at(size_t(page)).Fields) {
        QWidget* c = d.Control(page, f.Name);
        ASSERT_TRUE(c) << f.Name.toStdString();
        std::visit(
            [&](auto member) {
                const auto& v = h.*member;
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, QString>) {
                    if (auto* e = qobject_cast<QLineEdit*>(c))
                        e->setText(v);
                    else if (auto* box = qobject_cast<QComboBox*>(c)) {
                        const int i = box->findData(v);
                        ASSERT_GE(i, 0) << f.Name.toStdString() << " offers no \"" << v.toStdString() << '"';
                        box->setCurrentIndex(i);
                    }
                } else if constexpr (std::is_same_v<T, int>) {
                    static_cast<QSpinBox*>(c)->setValue(v);
                } else if constexpr (std::is_same_v<T, bool>) {
                    static_cast<QCheckBox*>(c)->setChecked(v);
                } else {
                    static_cast<QDateEdit*>(c)->setDate(v.ToDate());
                }
            },
            TBankGiroDialog::Targets().at(size_t(f.Target)));
    }
}

// The header's fields a dialog may fill, as text, one "Name=value" each.
QStringList Dump(const H& h, bool withSeqNo = true)
{
    QStringList lines;
#define TESSALY_GIRO_FIELD(name) lines << QStringLiteral(#name "=%1").arg(QVariant::fromValue(h.name).toString());
    TESSALY_GIRO_FIELD(AccName) TESSALY_GIRO_FIELD(BatchNo) TESSALY_GIRO_FIELD(BranchNo) TESSALY_GIRO_FIELD(ChargesBorneBy)
    TESSALY_GIRO_FIELD(CustomerRefNo) TESSALY_GIRO_FIELD(ClientBatchID) TESSALY_GIRO_FIELD(ClientCode) TESSALY_GIRO_FIELD(CompanyCode)
    TESSALY_GIRO_FIELD(CompanyID) TESSALY_GIRO_FIELD(CompanyIDBIB) TESSALY_GIRO_FIELD(CompanyName) TESSALY_GIRO_FIELD(Confidential)
    TESSALY_GIRO_FIELD(DebitDesc) TESSALY_GIRO_FIELD(DebitRef) TESSALY_GIRO_FIELD(EmployerNo) TESSALY_GIRO_FIELD(FIAFT)
    TESSALY_GIRO_FIELD(IDCheck) TESSALY_GIRO_FIELD(IntraCompany) TESSALY_GIRO_FIELD(NotifyEmail) TESSALY_GIRO_FIELD(NotifySMS)
    TESSALY_GIRO_FIELD(OriginationPointID) TESSALY_GIRO_FIELD(OtherPaymentDetails) TESSALY_GIRO_FIELD(PaymentIndicator)
    TESSALY_GIRO_FIELD(PaymentMethod) TESSALY_GIRO_FIELD(PaymentMethodAccNo) TESSALY_GIRO_FIELD(PayerReference)
    TESSALY_GIRO_FIELD(PaymentDetails1) TESSALY_GIRO_FIELD(PaymentDetails2) TESSALY_GIRO_FIELD(PaymentType) TESSALY_GIRO_FIELD(PIRRefNo)
    TESSALY_GIRO_FIELD(RecNo) TESSALY_GIRO_FIELD(RecipientRef) TESSALY_GIRO_FIELD(RemoveIDCheckingAndFiller) TESSALY_GIRO_FIELD(TapeID)
    TESSALY_GIRO_FIELD(TestingMode) TESSALY_GIRO_FIELD(AccNo) TESSALY_GIRO_FIELD(BRN) TESSALY_GIRO_FIELD(PayMonth)
#undef TESSALY_GIRO_FIELD
    lines << QStringLiteral("ValueDate=%1").arg(h.ValueDate.ToDate().toString(Qt::ISODate));
    if (withSeqNo)
        lines << QStringLiteral("SeqNo=%1").arg(h.SeqNo);
    return lines;
}

// The fields where two dumps differ, "Name=got / want".
QStringList Differences(const QStringList& got, const QStringList& want)
{
    QStringList d;
    for (int i = 0; i < std::max(got.size(), want.size()); ++i)
        if (got.value(i) != want.value(i))
            d << got.value(i) + QStringLiteral(" / ") + want.value(i);
    return d;
}

QByteArray Comparable(const TExportFile& f, const QByteArray& data)
{
    return f.FileName.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive) ? CellDump(data) : data;
}

} // namespace

// Every key of the package through its bank's dialog, the other pages'
// controls holding values no key uses: the header holds exactly the key's
// settings, and the files saved are the writer's own over that header (the
// bytes the writers' golden files hold).
TEST_F(GiroDialogs, EveryKeyCopiesExactlyItsSettingsAndSavesTheWritersFiles)
{
    const QStringList keys = TExport_GiroCatalog::GetKeys();
    // The writers' banks are the dialogs' banks: none without a dialog, no
    // dialog without a writer.
    QStringList banks;
    for (const QString& key : keys)
        if (!banks.contains(key.left(6)))
            banks << key.left(6);
    banks.sort();
    QStringList dialogs = NamesFileBanks();
    dialogs.sort();
    ASSERT_EQ(banks, dialogs);
    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        QTemporaryDir folder;
        TGiroFormat doc;
        FillGiroFixture(doc);
        TGiroFormat expected;
        FillGiroFixture(expected);
        DialogSettings(key, expected.Header());
        const auto d = Open(key.left(6), doc);
        ASSERT_TRUE(d);
        d->Dir()->setText(folder.path());
        const int format = FormatOf(*d, key);
        ASSERT_GE(format, 0);
        FillWithJunk(*d);
        Choose(*d, format);
        FillFrom(*d, format, expected.Header());
        d->Save();
        EXPECT_TRUE(FDialogs->Texts().isEmpty()) << FDialogs->Texts().join(u'\n').toStdString();
        ASSERT_EQ(d->Key(), key);
        // UOB numbers its files: the sequence has moved on by the files saved.
        const bool uob = key.startsWith(u"UOVBMY");
        EXPECT_EQ(Differences(Dump(doc.Header(), !uob), Dump(expected.Header(), !uob)), QStringList());
        if (key == u"UOVBMY_1")
            continue; // two runs; below
        QStringList names;
        for (const TExportFile& f : TExport_GiroCatalog::Get(key)(expected)->Execute()) {
            if (f.SuccessCount <= 0)
                continue;
            names << f.FileName;
            QFile saved(QDir(folder.path()).filePath(f.FileName));
            ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << f.FileName.toStdString();
            EXPECT_TRUE(SameBytes(Comparable(f, f.Data), Comparable(f, saved.readAll()))) << f.FileName.toStdString();
        }
        names.sort();
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name), names);
    }
}

namespace {
// UOB's two-run format over a writer that records what each run saw and
// returns one file named by its sequence number; the second run's file can
// be made to fail its save.
struct TUOBRun {
    int SeqNo;
    bool FIAFT;
};
std::vector<TUOBRun> gUOBRuns;
bool gUOBSecondFails = false;
class TUOBRecorder final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override
    {
        gUOBRuns.push_back({ FDocument.Header().SeqNo, FDocument.Header().FIAFT });
        if (gUOBSecondFails && gUOBRuns.size() % 2 == 0)
            throw EUserError(QStringLiteral("The interbank file failed"));
        return { { QStringLiteral("UOB%1.TXT").arg(FDocument.Header().SeqNo), "x", QStringLiteral("[UOB Staff]: OK"), 1, 0 } };
    }
};
// Puts the recorder in the place of a key's writer for a scope.
class TWriterSwap {
public:
    TWriterSwap(const QString& key, TExport_GiroClass with)
        : FKey(key)
        , FOld(TExport_GiroCatalog::Get(key))
    {
        TExport_GiroCatalog::Unregister({ key });
        TExport_GiroCatalog::Register({ key }, { with });
    }
    ~TWriterSwap()
    {
        TExport_GiroCatalog::Unregister({ FKey });
        TExport_GiroCatalog::Register({ FKey }, { FOld });
    }

private:
    QString FKey;
    TExport_GiroClass FOld;
};
} // namespace

// "Interbank Giro and Inter Account Fund Transfer" from sequence 5: the
// transfers within UOB with 5, the interbank run with 6; the next save starts
// from the spin edit again. A failure saving the second file leaves the first
// saved and says so.
TEST_F(GiroDialogs, UOBsFundTransferRunsTwiceWithConsecutiveSequenceNumbers)
{
    TWriterSwap swap(QStringLiteral("UOVBMY_1"), ExportGiroClassOf<TUOBRecorder>());
    TGiroFormat doc;
    FillGiroFixture(doc);
    const auto d = Open(QStringLiteral("UOVBMY"), doc);
    Choose(*d, 1);
    static_cast<QSpinBox*>(d->Control(1, QStringLiteral("edIAFT_SeqNo")))->setValue(5);
    EXPECT_FALSE(TOffscreenKit::SavePng(d.get(), QStringLiteral("giro-uob-fund-transfer"), QSize(860, d->sizeHint().height())).isEmpty());
    gUOBRuns.clear();
    gUOBSecondFails = false;
    d->Save();
    ASSERT_EQ(gUOBRuns.size(), 2u);
    EXPECT_EQ(gUOBRuns[0].SeqNo, 5);
    EXPECT_TRUE(gUOBRuns[0].FIAFT);
    EXPECT_EQ(gUOBRuns[1].SeqNo, 6);
    EXPECT_FALSE(gUOBRuns[1].FIAFT);
    EXPECT_EQ(Saved(), QStringList({ "UOB5.TXT", "UOB6.TXT" }));
    d->Save();
    ASSERT_EQ(gUOBRuns.size(), 4u);
    EXPECT_EQ(gUOBRuns[2].SeqNo, 5) << "each save copies the sequence afresh";

    // Interbank Giro alone runs once and still counts its file.
    gUOBRuns.clear();
    Choose(*d, 0);
    d->Save();
    EXPECT_TRUE(gUOBRuns.empty()) << "another key's writer ran";
    EXPECT_EQ(doc.Header().SeqNo, 2);
    EXPECT_FALSE(doc.Header().FIAFT);

    QDir(FFolder.path()).removeRecursively();
    QDir().mkpath(FFolder.path());
    Choose(*d, 1);
    gUOBSecondFails = true;
    FDialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride told(FDialogs);
    d->findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
    EXPECT_EQ(Saved(), QStringList({ "UOB5.TXT" }));
    EXPECT_EQ(FDialogs->Texts(), QStringList({ "The interbank file failed" })) << "told once";
    EXPECT_EQ(d->SavedPath(), QDir(FFolder.path()).filePath(QStringLiteral("UOB5.TXT")));
}

// Maybank: Universal Payment first, the batch example of the working date,
// HRPay and Ancillary Pay putting their customer product over what was
// typed, and a later save keeping what an earlier format copied.
TEST_F(GiroDialogs, MaybankFormatsAndWhatASaveKeeps)
{
    TGiroFormat doc;
    FillGiroFixture(doc);
    const auto d = Open(QStringLiteral("MBBEMY"), doc);
    auto& mbb = static_cast<TBankGiro_MBBEMY&>(*d);
    d->show();
    // Universal Payment, HRPay and Ancillary Pay carry the stand-in hash and
    // say so; Auto Credit and Bulk Payment do not.
    const auto notice = [&] { return d->HashNotice()->isVisible(); };
    EXPECT_TRUE(notice());
    EXPECT_EQ(d->windowTitle(), "Maybank");
    EXPECT_EQ(d->Key(), "MBBEMY_3");
    EXPECT_TRUE(d->FormatButton(0)->isChecked());
    EXPECT_EQ(mbb.Default_ClientBatchID_Caption(), "e.g: SALARY-20240203");
    EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("lbedUni_ClientBatchIDExample"))->text(), "e.g: SALARY-20240203");
    auto* reference = static_cast<QLineEdit*>(d->Control(0, QStringLiteral("edUni_RecipientRef")));
    EXPECT_EQ(reference->text(), "%.5d");
    // The references the format makes are shown under it, as it is typed.
    QLabel* references = d->findChild<QLabel*>(QStringLiteral("lbedUni_RecipientRefExample"));
    ASSERT_TRUE(references);
    EXPECT_EQ(references->text(), "e.g: 00001, 00002, ...");
    reference->setText(QStringLiteral("PAY%.3d"));
    EXPECT_EQ(references->text(), "e.g: PAY001, PAY002, ...");
    reference->setText(QStringLiteral("%.5d"));
    EXPECT_EQ(d->ProgressCaption(), "Create Text File");
    EXPECT_FALSE(TOffscreenKit::SavePng(d.get(), QStringLiteral("giro-maybank-universal"), QSize(820, d->sizeHint().height())).isEmpty());

    auto* product = static_cast<QLineEdit*>(d->Control(1, QStringLiteral("edHR_CustomerProduct")));
    product->setText(QStringLiteral("TYPED"));
    Choose(*d, 1);
    EXPECT_EQ(product->text(), "SALARY");
    EXPECT_EQ(mbb.CustomerProductExample_Caption(), "i.e: SALARY, SALARY1");
    EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("lbedHR_CustomerProductExample"))->text(), "i.e: SALARY, SALARY1");
    EXPECT_FALSE(TOffscreenKit::SavePng(d.get(), QStringLiteral("giro-maybank-hrpay"), QSize(820, d->sizeHint().height())).isEmpty());
    EXPECT_TRUE(notice());
    Choose(*d, 2);
    EXPECT_EQ(d->Key(), "MBBEMY_2");
    EXPECT_TRUE(notice());
    EXPECT_EQ(product->text(), "PAYMENT");
    EXPECT_EQ(d->Control(2, QStringLiteral("edHR_CustomerProduct")), product) << "Ancillary Pay shows the HRPay page";
    EXPECT_FALSE(TOffscreenKit::SavePng(d.get(), QStringLiteral("giro-maybank-ancillary"), QSize(820, d->sizeHint().height())).isEmpty());
    Choose(*d, 3);
    EXPECT_FALSE(notice());
    EXPECT_FALSE(TOffscreenKit::SavePng(d.get(), QStringLiteral("giro-maybank-autocredit"), QSize(820, d->sizeHint().height())).isEmpty());
    Choose(*d, 4);
    EXPECT_FALSE(notice());
    EXPECT_FALSE(TOffscreenKit::SavePng(d.get(), QStringLiteral("giro-maybank-bulkpayment"), QSize(820, d->sizeHint().height())).isEmpty());

    Choose(*d, 1);
    static_cast<QLineEdit*>(d->Control(1, QStringLiteral("edHR_ClientCode")))->setText(QStringLiteral("CLIENT01"));
    static_cast<QLineEdit*>(d->Control(1, QStringLiteral("edHR_PIRRefNo")))->setText(QStringLiteral("PIR01"));
    static_cast<QComboBox*>(d->Control(1, QStringLiteral("edHR_TestingMode")))->setCurrentIndex(2);
    static_cast<QComboBox*>(d->Control(1, QStringLiteral("edHR_Confidential")))->setCurrentIndex(1);
    d->Save();
    EXPECT_EQ(doc.Header().RecipientRef, "SALARY");
    EXPECT_EQ(doc.Header().Confidential, "C");
    Choose(*d, 0);
    d->Save();
    EXPECT_EQ(doc.Header().ClientCode, "CLIENT01");
    EXPECT_EQ(doc.Header().PIRRefNo, "PIR01");
    EXPECT_EQ(doc.Header().TestingMode, "A");
    EXPECT_EQ(doc.Header().Confidential, "C");
    EXPECT_EQ(doc.Header().RecipientRef, "%.5d") << "Universal Payment copies its own customer reference";
    EXPECT_EQ(Saved(), QStringList({ "MBB_RC_UNIVERSAL_PAYMENT_20240203.txt", "MBB_SALARY_20240203.txt" }));
}

// Public Bank's list: its fifth format is "PBBEMY_4", a workbook; the list
// cannot be typed into.
TEST_F(GiroDialogs, PublicBanksListPicksThePageAndTheKey)
{
    TGiroFormat doc;
    FillGiroFixture(doc);
    const auto d = Open(QStringLiteral("PBBEMY"), doc);
    EXPECT_EQ(d->FormatButton(0), nullptr);
    EXPECT_TRUE(d->FileFormat()->isVisibleTo(d.get()));
    EXPECT_FALSE(d->FileFormat()->isEditable());
    EXPECT_EQ(d->FileFormat()->count(), 5);
    EXPECT_EQ(d->FileFormat()->itemText(4), "PB enterprise ECP Payroll (Excel) ");
    Choose(*d, 2);
    EXPECT_FALSE(TOffscreenKit::SavePng(d.get(), QStringLiteral("giro-publicbank-excel1"), QSize(760, d->sizeHint().height())).isEmpty());
    Choose(*d, 4);
    EXPECT_EQ(d->Key(), "PBBEMY_4");
    EXPECT_TRUE(static_cast<QCheckBox*>(d->Control(4, QStringLiteral("cbPRX_NotifyEmail")))->isChecked());
    EXPECT_FALSE(static_cast<QCheckBox*>(d->Control(4, QStringLiteral("cbPRX_NotifySMS")))->isChecked());
    EXPECT_FALSE(TOffscreenKit::SavePng(d.get(), QStringLiteral("giro-publicbank-payroll-excel"), QSize(760, d->sizeHint().height())).isEmpty());
    d->Save();
    EXPECT_TRUE(doc.Header().NotifyEmail);
    EXPECT_FALSE(doc.Header().NotifySMS);
    ASSERT_EQ(Saved().size(), 1);
    EXPECT_TRUE(Saved().front().endsWith(QLatin1String(".xlsx")));
    EXPECT_EQ(d->ProgressCaption(), "Create File");
}

// An RHB AutoCredit branch code that is no number stops the run: told once,
// no file.
TEST_F(GiroDialogs, RHBsBranchCodeMustBeANumber)
{
    TGiroFormat doc;
    FillGiroFixture(doc);
    const auto d = Open(QStringLiteral("RHBBMY"), doc);
    Choose(*d, 1);
    static_cast<QLineEdit*>(d->Control(1, QStringLiteral("edAC_ClientCode")))->setText(QStringLiteral("0456"));
    d->findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
    ASSERT_EQ(FDialogs->Texts().size(), 1);
    EXPECT_TRUE(FDialogs->Texts().front().contains(QLatin1String("Branch Code"))) << FDialogs->Texts().front().toStdString();
    EXPECT_TRUE(Saved().isEmpty());
    static_cast<QLineEdit*>(d->Control(1, QStringLiteral("edAC_BranchNo")))->setText(QStringLiteral("00123"));
    d->findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
    EXPECT_EQ(FDialogs->Texts().size(), 1);
    EXPECT_EQ(Saved(), QStringList({ "DATAFILE.txt" }));
}

// A key the package lacks stops the save before anything runs. RHB, Affin
// and UOB look it up before they copy their controls, so their header is
// untouched; the other dialogs of several formats have copied already.
TEST_F(GiroDialogs, AnUnregisteredKeyStopsTheSave)
{
    struct TCase {
        const char* Key;
        int Format;
        const char* Control;
        bool Copied;
    };
    const TCase cases[] = {
        { "RHBBMY_4", 4, "edBP_CompanyName", false },
        { "PHBMMY_3", 2, "edCIBB_RecipientRef", false },
        { "UOVBMY_2", 2, "edIT_AccName", false },
        { "CIBBMY_1", 1, "edOtherPaymentDetails", true },
        { "HLBBMY_1", 1, "edBIZ_RecipientRef", true },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Key);
        const TExport_GiroClass writer = TExport_GiroCatalog::Get(QLatin1String(c.Key));
        TExport_GiroCatalog::Unregister({ QLatin1String(c.Key) });
        TGiroFormat doc;
        FillGiroFixture(doc);
        const QStringList before = Dump(doc.Header());
        const auto d = Open(QLatin1String(c.Key).left(6), doc);
        Choose(*d, c.Format);
        static_cast<QLineEdit*>(d->Control(c.Format, QLatin1String(c.Control)))->setText(QStringLiteral("Typed"));
        FDialogs = std::make_shared<TScriptedDialogs>();
        TDialogsOverride told(FDialogs);
        d->findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
        TExport_GiroCatalog::Register({ QLatin1String(c.Key) }, { writer });
        EXPECT_EQ(FDialogs->Texts(), QStringList({ QStringLiteral("Export Giro class (%1) not found").arg(QLatin1String(c.Key)) }));
        EXPECT_EQ(Dump(doc.Header()) != before, c.Copied);
        EXPECT_TRUE(Saved().isEmpty());
    }
}

// What the dialogs show first and what a format without a date leaves.
TEST_F(GiroDialogs, StartingValuesAndFieldsAFormatLeaves)
{
    TGiroFormat doc;
    FillGiroFixture(doc);
    doc.Header().ValueDate = TDateTime();
    const auto affin = Open(QStringLiteral("PHBMMY"), doc);
    EXPECT_EQ(affin->Key(), "PHBMMY_0");
    EXPECT_EQ(affin->FormatButton(0)->text(), "Affin CIB Corporate IBG (Excel)");
    EXPECT_EQ(affin->FormatButton(1)->text(), "Affin CIB Corporate IBG (Text) ");
    EXPECT_EQ(affin->Descriptor().Formats.at(0).Fields.size(), 1u);
    EXPECT_FALSE(TOffscreenKit::SavePng(affin.get(), QStringLiteral("giro-affin"), QSize(860, affin->sizeHint().height())).isEmpty());

    const auto scb = Open(QStringLiteral("SCBLMY"), doc);
    EXPECT_EQ(scb->Key(), "SCBLMY_0");
    Choose(*scb, 1);
    EXPECT_EQ(scb->Key(), "SCBLMY_1");
    EXPECT_EQ(scb->PageOf(1), 0);

    const auto alliance = Open(QStringLiteral("MFBBMY"), doc);
    Choose(*alliance, 1);
    alliance->Save();
    EXPECT_TRUE(doc.Header().ValueDate.IsNull()) << "BizSmart copies no date";
    EXPECT_EQ(doc.Header().PaymentIndicator, "E");
    Choose(*alliance, 0);
    static_cast<QDateEdit*>(alliance->Control(0, QStringLiteral("edBPM_ValueDate")))->setDate(QDate(2024, 2, 9));
    alliance->Save();
    Choose(*alliance, 1);
    alliance->Save();
    EXPECT_EQ(doc.Header().ValueDate, TDateTime::EncodeDate(2024, 2, 9));

    doc.Header().IDCheck = true;
    doc.Header().RemoveIDCheckingAndFiller = true;
    const auto ocbc = Open(QStringLiteral("OCBCMY"), doc);
    ocbc->Save();
    EXPECT_FALSE(doc.Header().IDCheck);
    EXPECT_FALSE(doc.Header().RemoveIDCheckingAndFiller);
    EXPECT_EQ(doc.Header().TapeID, 1);

    const auto mizuho = Open(QStringLiteral("MHCBMY"), doc);
    EXPECT_EQ(mizuho->minimumSize(), mizuho->size());
    EXPECT_FALSE(mizuho->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

// In the test program the units registered themselves; unregistering in the
// package's unload order (writers first) and registering again in its load
// order (dialogs first) gives the same tables.
TEST_F(GiroDialogs, RegistrationInTheTablesOrderAndBack)
{
    const std::vector<QString> names = TFormClassCatalog::Names();
    QStringList codes(names.begin(), names.end());
    codes.sort();
    // Every bank of the names file has its descriptor row, in the file's order.
    QStringList expected = TBankGiroDialog::Codes();
    EXPECT_EQ(expected, NamesFileBanks());
    QStringList writerKeys = TExport_GiroCatalog::GetKeys();
    writerKeys.sort();
    UnregisterWriters();
    UnregisterGiroDialogs();
    EXPECT_TRUE(TFormClassCatalog::Names().empty());
    EXPECT_EQ(TFormClassCatalog::New(QStringLiteral("MBBEMY"), nullptr), nullptr);
    RegisterGiroDialogs();
    RegisterWriters();
    expected.sort();
    EXPECT_EQ(codes, expected);
    EXPECT_EQ(TFormClassCatalog::Names().size(), size_t(NamesFileBanks().size()));
    QStringList keysAgain = TExport_GiroCatalog::GetKeys();
    keysAgain.sort();
    EXPECT_EQ(keysAgain, writerKeys);
}

// The package as the program loads it serves the 25 dialogs, each with its
// bank's caption, and writes through its own writers.
TEST_F(GiroDialogs, ThePackageServesTheDialogs)
{
    TPackage package(QStringLiteral("Tessaly.Payroll.GUI.Bank.MY.bpl"));
    using TGetFormList = void (*)(QStringList&);
    using TNewForm = void (*)(const QString&, QWidget*, QWidget*&);
    const auto list = package.Export<TGetFormList>("GetFormList");
    const auto make = package.Export<TNewForm>("NewForm");
    ASSERT_TRUE(list && make);
    // Each bank's dialog is titled with the bank's name, as its clerks know it.
    const std::map<QString, QString> titles {
        { "HLBBMY", "Hong Leong Bank" }, { "MBBEMY", "Maybank" }, { "OCBCMY", "OCBC Bank" }, { "RHBBMY", "RHB Bank" },
        { "PBBEMY", "Public Bank" }, { "CIBBMY", "CIMB Bank" }, { "BMMBMY", "Bank Muamalat" }, { "MFBBMY", "Alliance Bank" },
        { "ARBKMY", "AmBank" }, { "HBMBMY", "HSBC" }, { "UOVBMY", "UOB" }, { "BSNAMY", "BSN" }, { "SCBLMY", "Standard Chartered" },
        { "SMBCMY", "SMBC" }, { "PHBMMY", "Affin Bank" }, { "RJHIMY", "Al Rajhi Bank" }, { "BOTKMY", "MUFG" }, { "BIMBMY", "Bank Islam" },
        { "MHCBMY", "Mizuho" }, { "AGOBMY", "Agro Bank" }, { "AFBQMY", "MBSB Bank" }, { "CITIMY", "Citibank" }, { "BKCHMY", "Bank of China" },
        { "PCBCMY", "China Construction Bank" }, { "MSSHMY", "Merchantrade" },
    };
    QStringList listed;
    list(listed);
    listed.sort();
    const QStringList forms = TBankGiroDialog::Codes();
    QStringList sorted = forms;
    sorted.sort();
    EXPECT_EQ(listed, sorted);
    ASSERT_EQ(size_t(forms.size()), titles.size());
    for (int i = 0; i < forms.size(); ++i) {
        QWidget* w = nullptr;
        make(forms[i], nullptr, w);
        ASSERT_TRUE(w) << forms[i].toStdString();
        ASSERT_TRUE(titles.count(forms[i])) << forms[i].toStdString();
        EXPECT_EQ(w->windowTitle(), titles.at(forms[i])) << forms[i].toStdString();
        if (forms[i] == u"CIBBMY") {
            TGiroFormat doc;
            FillGiroFixture(doc);
            auto* form = dynamic_cast<IElementForm*>(w);
            ASSERT_TRUE(form);
            form->SetElement(std::make_shared<TElement<TGiroFormat>>(doc));
            w->findChild<QLineEdit*>(QStringLiteral("edDir"))->setText(FFolder.path());
            w->findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
            EXPECT_EQ(Saved(), QStringList({ "CIMB_ePayrollPayment.txt" }));
        }
        delete w;
    }
}

// The company's last folder: the user's home when none is stored (never
// "C:\\"); cancelling writes no file and leaves it; a save stores the
// folder, which the next bank's dialog offers.
TEST_F(GiroDialogs, TheCompanysLastFolder)
{
    TPayrollSeed seed;
    TAppSession::SetBroker(TDataSnapBroker::New(seed.Db, nullptr));
    TDBRegistry(seed.Db).Set(QStringLiteral("default.directory"), QString());
    TGiroFormat doc;
    FillGiroFixture(doc);
    {
        const auto d = std::unique_ptr<QWidget>(TFormClassCatalog::New(QStringLiteral("MBBEMY"), nullptr));
        auto& mbb = static_cast<TBankGiroDialog&>(*d);
        mbb.Visit(doc);
        EXPECT_EQ(mbb.Dir()->text(), QDir::homePath());
        mbb.Dir()->setText(FFolder.path());
        d->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    }
    EXPECT_TRUE(Saved().isEmpty());
    EXPECT_EQ(TDBRegistry(seed.Db).Get(QStringLiteral("default.directory")), QString());
    {
        const auto d = Open(QStringLiteral("MBBEMY"), doc);
        d->Save();
    }
    EXPECT_EQ(TDBRegistry(seed.Db).Get(QStringLiteral("default.directory")), FFolder.path());
    {
        const auto d = std::unique_ptr<QWidget>(TFormClassCatalog::New(QStringLiteral("CIBBMY"), nullptr));
        EXPECT_EQ(static_cast<TBankGiroDialog&>(*d).Dir()->text(), FFolder.path());
    }
    TAppSession::SetBroker(nullptr);
}
