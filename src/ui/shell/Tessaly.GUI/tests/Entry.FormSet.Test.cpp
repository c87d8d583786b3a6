// A document form set over the company profile's real binding: Browse,
// Edit, Save or Cancel, and the record read again; and two users editing
// the record at once (through the Firebird server in the second run), the
// second save refused by the row version while his form stays in Edit with
// what he typed.

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "DB.Firebird.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Entry.FormSet.h"
#include "Offscreen.Kit.h"
#include "Payroll.Seed.h"

namespace {
// An entry form of two fields of the profile.
struct TFormSetEntryForm {
    // Both edits are bound before any test opens the set, so the record's values have somewhere to
    // go when Open reads it.
    TFormSetEntryForm()
    {
        auto* layout = new QVBoxLayout(&Form);
        Phone = new QLineEdit(&Form);
        Fax = new QLineEdit(&Form);
        layout->addWidget(Phone);
        layout->addWidget(Fax);
        Set.Binder().Bind(Phone, QStringLiteral("Phone1"));
        Set.Binder().Bind(Fax, QStringLiteral("Fax1"));
    }
    // setText alone does not emit editingFinished, which a real user causes by leaving the edit or
    // pressing Enter, so the helper emits it.
    void Type(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        emit edit->editingFinished();
    }
    QWidget Form;
    QLineEdit* Phone;
    QLineEdit* Fax;
    // Declared after Form and so destroyed before it, while the edits it is bound to still exist.
    TEntryFormSet Set;
};
} // namespace

class EntryFormSetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        KeyDir = new QTemporaryDir();
        qputenv("TESSALY_SECRET_KEY_FILE", KeyDir->filePath("secret.key").toLocal8Bit());
        Seed = new TPayrollSeed("formset.fdb");
    }
    static void TearDownTestSuite()
    {
        // The seed goes before the directory with the key file, the reverse of the order in which
        // they were made.
        delete Seed;
        delete KeyDir;
        qunsetenv("TESSALY_SECRET_KEY_FILE");
    }
    // Each call makes a session, broker and binding of its own over db, so two forms never share a
    // binding.
    static IBOBindingPtr ProfileBinding(const IDBConnectionPtr& db)
    {
        return TBOBinding::New(TPersistenceClass::Single, TDataSnapBroker::New(db, TDataSnapSession::Open(db, "ADMIN")),
            QStringLiteral("Payroll.Profile.OPF"));
    }
    // Opens the seed's database by name a second time, so the second user does not work on the
    // first one's connection.
    static IDBConnectionPtr OtherConnection() { return TFBDatabase::Open(TDBConnectionParams::FromSettings(Seed->Db->DatabaseName())); }
    // The column name becomes part of the SQL text, since a name cannot be a parameter; callers
    // pass literals. NULL comes back as an empty string, so the two cannot be told apart here.
    static QString Stored(const char* column)
    {
        const auto r = Seed->Db->Open(QStringLiteral("SELECT %1 FROM SY_PROFILE").arg(QLatin1String(column)));
        return r->Field(0)->IsNull() ? QString() : r->Field(0)->AsString();
    }

    static QTemporaryDir* KeyDir;
    // Shared by the suite's tests: what one of them saves is still stored when the next one runs.
    static TPayrollSeed* Seed;
    std::shared_ptr<TScriptedDialogs> Dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride Scope { Dialogs };
};
QTemporaryDir* EntryFormSetTest::KeyDir = nullptr;
TPayrollSeed* EntryFormSetTest::Seed = nullptr;

TEST_F(EntryFormSetTest, BrowseEditSaveOrCancelAndReopen)
{
    TFormSetEntryForm f;
    QStringList heard;
    // The listener is called for a refused command too, with done false, so the Save tried in
    // Browse is heard.
    for (const char* command : { TEntryFormSet::Edit, TEntryFormSet::Save, TEntryFormSet::Cancel })
        f.Set.AddAfterExecute(QLatin1String(command),
            [&](const QString& c, bool done) { heard << c + (done ? QStringLiteral(" done") : QStringLiteral(" not done")); });
    f.Set.Open(ProfileBinding(Seed->Db));
    EXPECT_EQ(f.Set.Mode(), TFormSetMode::Browse);
    EXPECT_FALSE(f.Phone->isEnabled());
    // A known command that does not apply now returns false, while an unknown name on the next
    // line raises EUserError.
    EXPECT_FALSE(f.Set.Execute(TEntryFormSet::Save)); // nothing is being edited
    EXPECT_THROW(f.Set.Execute(QStringLiteral("Entry.Nothing")), EUserError);

    ASSERT_TRUE(f.Set.Execute(TEntryFormSet::Edit));
    EXPECT_EQ(f.Set.Mode(), TFormSetMode::Edit);
    EXPECT_TRUE(f.Phone->isEnabled());
    EXPECT_FALSE(f.Set.Enabled(TEntryFormSet::Edit));
    f.Type(f.Phone, QStringLiteral("03-5555 1234"));
    ASSERT_TRUE(f.Set.Execute(TEntryFormSet::Save));
    EXPECT_EQ(f.Set.Mode(), TFormSetMode::Browse);
    EXPECT_EQ(Stored("Phone1"), "03-5555 1234");

    ASSERT_TRUE(f.Set.Execute(TEntryFormSet::Edit));
    f.Type(f.Phone, QStringLiteral("03-0000 0000"));
    f.Type(f.Fax, QStringLiteral("03-9999 9999"));
    // Cancel puts both edits back, not only the last one typed in. The fax is checked only for not
    // showing the typed number, because the test does not fix what the seed holds there.
    ASSERT_TRUE(f.Set.Execute(TEntryFormSet::Cancel));
    EXPECT_EQ(f.Set.Mode(), TFormSetMode::Browse);
    EXPECT_EQ(f.Phone->text(), "03-5555 1234");
    EXPECT_NE(f.Fax->text(), "03-9999 9999");
    EXPECT_EQ(Stored("Phone1"), "03-5555 1234");

    TFormSetEntryForm reopened;
    reopened.Set.Open(ProfileBinding(Seed->Db));
    EXPECT_EQ(reopened.Phone->text(), "03-5555 1234");
    // Five entries for five commands, led by the refused Save; the unknown command leaves none.
    EXPECT_EQ(heard, (QStringList { "Entry.Save not done", "Entry.Edit done", "Entry.Save done", "Entry.Edit done", "Entry.Cancel done" }));
}

TEST_F(EntryFormSetTest, TheSecondOfTwoUsersIsRefusedAndStaysInEditWithHisChanges)
{
    TFormSetEntryForm first;
    first.Set.Open(ProfileBinding(Seed->Db));
    TFormSetEntryForm second;
    // Both forms must open before either saves, so that they start from the same row version;
    // opened after the first save, the second would meet no conflict.
    second.Set.Open(ProfileBinding(OtherConnection()));
    ASSERT_TRUE(first.Set.Execute(TEntryFormSet::Edit));
    ASSERT_TRUE(second.Set.Execute(TEntryFormSet::Edit));

    first.Type(first.Phone, QStringLiteral("03-1111 2222"));
    ASSERT_TRUE(first.Set.Execute(TEntryFormSet::Save));

    second.Type(second.Phone, QStringLiteral("03-3333 4444"));
    // The first user never touched the fax, yet this change is refused with the phone: the
    // conflict is about the record, not about single fields.
    second.Type(second.Fax, QStringLiteral("03-5555 6666"));
    EXPECT_FALSE(second.Set.Execute(TEntryFormSet::Save));
    EXPECT_EQ(second.Set.Mode(), TFormSetMode::Edit);
    EXPECT_TRUE(second.Set.Binder().ChangedByAnotherUser());
    EXPECT_EQ(second.Phone->text(), "03-3333 4444");
    EXPECT_EQ(second.Fax->text(), "03-5555 6666");
    EXPECT_TRUE(second.Phone->isEnabled());
    EXPECT_EQ(Stored("Phone1"), "03-1111 2222");
    EXPECT_NE(Stored("Fax1"), "03-5555 6666");

    // Cancel shows what the first user stored; then his own edit saves.
    ASSERT_TRUE(second.Set.Execute(TEntryFormSet::Cancel));
    EXPECT_EQ(second.Phone->text(), "03-1111 2222");
    // This Edit starts from the record as Cancel read it again, so the row version matches and the
    // save goes through.
    ASSERT_TRUE(second.Set.Execute(TEntryFormSet::Edit));
    second.Type(second.Fax, QStringLiteral("03-5555 6666"));
    ASSERT_TRUE(second.Set.Execute(TEntryFormSet::Save));
    EXPECT_EQ(Stored("Fax1"), "03-5555 6666");
    // The second user's abandoned phone number is not sent along with his fax.
    EXPECT_EQ(Stored("Phone1"), "03-1111 2222");
}
