// The entry-form binder: fields shown as the record's rules shape them, typed
// values through the rules (a refusal keeps the record's value), exact
// numbers, and a save refused because another user saved first.

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "DataSnap.Errors.h"
#include "Dialog.Service.h"
#include "Entry.Binder.h"
#include "Offscreen.Kit.h"

namespace {

TFieldDef EntryDef(const char* name, TFieldType type, int scale = 0)
{
    TFieldDef d;
    d.Name = QString::fromLatin1(name);
    d.DataType = type;
    d.Size = 40;
    d.Precision = 18;
    d.Scale = scale;
    return d;
}

class TEntryRateRule : public TRule_Value {
public:
    void DoValidate(IBO& bo, const QString& field, TVariant& value) override
    {
        TRule_Value::DoValidate(bo, field, value);
        if (!value.IsNull() && value.AsBcd() > TBcd(100))
            throw EUserError("A rate above 100 is refused");
    }
};

class TEntryBO : public TBO {
public:
    using TBO::TBO;

protected:
    void CreateRules(IRules& rules) override
    {
        TBO::CreateRules(rules);
        rules.Add("Rate", std::make_shared<TEntryRateRule>());
    }
};

// A binding whose save the test decides: saved, or refused as the server
// refuses a row somebody else changed since it was read.
class TEntryFakeBinding : public TInterfacedObject, public virtual IBOBinding {
public:
    TDBParams& Params() override { return FParams; }
    IBOPtr Load() override { return nullptr; }
    IBOPtr Append() override { return nullptr; }
    void Save() override
    {
        ++Saves;
        if (RefuseAsChanged)
            throw ERecordChanged("SY_PROFILE 1 was changed or deleted by another user", "SY_PROFILE", "1");
    }
    void Delete() override {}
    IBOPFPtr Persistence() const override { return nullptr; }

    bool RefuseAsChanged = false;
    int Saves = 0;

private:
    TDBParams FParams;
};

class EntryBinderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TOffscreenKit::App(); }
    void SetUp() override
    {
        Rows->AddFields({ EntryDef("CompanyName", TFieldType::String), EntryDef("Rate", TFieldType::Decimal, 8),
            EntryDef("Staff", TFieldType::Integer), EntryDef("MultiApproval", TFieldType::Boolean), EntryDef("TimeZone", TFieldType::String),
            EntryDef("IsDefault", TFieldType::SmallInt) });
        Rows->Append();
        Rows->SetValue("CompanyName", "Syarikat Contoh");
        Rows->SetValue("Rate", TBcd::Parse(u"112.5"));
        Rows->SetValue("Staff", 12);
        Rows->SetLogChanges(true);
        Rows->MergeChangeLog();
        Record = std::make_shared<TEntryBO>(TDataStore::New(Rows));
        IntfCast<IDataStoreController>(Record)->First();
        Binder.SetRecord(Binding, Record);
        Binder.Bind(&Name, "CompanyName");
        Binder.Bind(&Rate, "Rate");
        Binder.Bind(&Staff, "Staff");
        Binder.Bind(&Approval, "MultiApproval");
        Zone.addItems({ "Asia/Kuala_Lumpur", "UTC" });
        Binder.Bind(&Zone, "TimeZone");
        Default.setCheckable(true);
        Binder.Bind(&Default, "IsDefault");
    }
    void Type(QLineEdit& edit, const QString& text)
    {
        edit.setText(text);
        emit edit.editingFinished();
    }

    IMemDataSetPtr Rows = TMemDataSet::New("Main");
    IBOPtr Record;
    std::shared_ptr<TEntryFakeBinding> Binding = std::make_shared<TEntryFakeBinding>();
    std::shared_ptr<TScriptedDialogs> Dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride Scope { Dialogs };
    TEntryFormBinder Binder;
    QLineEdit Name, Rate, Staff;
    QCheckBox Approval;
    QComboBox Zone;
    QPushButton Default;
};

TEST_F(EntryBinderTest, TypedValuesReachTheRecordExactlyAndRefusalsKeepItsValue)
{
    EXPECT_EQ(Name.text(), "Syarikat Contoh");
    EXPECT_EQ(Rate.text().toStdString().substr(0, 5), "112.5");

    const struct {
        const char* typed;
        const char* stored; // what the record holds afterwards
        bool refused;
    } cases[] = {
        { "12.34567891", "12.34567891", false },
        { "0.1", "0.1", false },
        { "100.5", "0.1", true },    // the rule refuses it
        { "1,234.50", "0.1", true }, // no thousands separators in a typed number
        { "abc", "0.1", true },
        { "", "", false },           // cleared: null
    };
    for (const auto& c : cases) {
        const size_t asked = Dialogs->Asked().size();
        Type(Rate, c.typed);
        const TVariant v = Record->GetFieldValue("Rate");
        EXPECT_EQ(v.IsNull() ? QString() : v.AsBcd().ToString(true), QString::fromLatin1(c.stored)) << c.typed;
        EXPECT_EQ(Dialogs->Asked().size() > asked, c.refused) << c.typed;
        // The screen shows what the record holds, never the refused text.
        EXPECT_EQ(Rate.text(), Record->GetEditingText("Rate")) << c.typed;
    }

    Approval.setChecked(true);
    EXPECT_TRUE(Record->GetFieldValue("MultiApproval").AsBoolean());
    Zone.setCurrentIndex(1);
    EXPECT_EQ(Record->GetFieldValue("TimeZone").AsString(), "UTC");
    Type(Staff, "40");
    EXPECT_EQ(Record->GetFieldValue("Staff").AsInteger(), 40);
    // A toggle button writes a small whole number as a check box does, and
    // shows the record's value.
    EXPECT_FALSE(Default.isChecked());
    Default.click();
    EXPECT_EQ(Record->GetFieldValue("IsDefault").AsInteger(), 1);
    Record->SetFieldValue("IsDefault", TVariant(0));
    Binder.Refresh();
    EXPECT_FALSE(Default.isChecked());
    Record->SetFieldValue("IsDefault", TVariant(1));
    Binder.Refresh();
    EXPECT_TRUE(Default.isChecked());
}

TEST_F(EntryBinderTest, TextLeftAsShownWritesNothing)
{
    // Leaving a field without typing starts no edit: nothing to save, and a
    // value is never rewritten from its shown text.
    Rows->Edit();
    Rows->SetValue("Rate", TBcd::Parse(u"1.12345678"));
    Rows->Post();
    Rows->MergeChangeLog();
    Binder.Refresh();
    emit Rate.editingFinished();
    EXPECT_FALSE(Record->Modified());
    EXPECT_EQ(Record->GetFieldValue("Rate").AsBcd().ToString(true), "1.12345678");
}

TEST_F(EntryBinderTest, ASaveRefusedBecauseAnotherUserSavedFirstKeepsTheUsersEdits)
{
    Type(Name, "Syarikat Baharu");
    Type(Rate, "7.5");
    Binding->RefuseAsChanged = true;
    EXPECT_FALSE(Binder.Save());
    EXPECT_TRUE(Binder.ChangedByAnotherUser());
    ASSERT_EQ(Dialogs->Asked().size(), 1u);
    EXPECT_EQ(Dialogs->Asked()[0].Kind, TQuestionKind::Warning);
    EXPECT_TRUE(Dialogs->Asked()[0].Text.contains("Another user changed this record")) << Dialogs->Asked()[0].Text.toStdString();
    // Plain words: no table name, no key.
    EXPECT_FALSE(Dialogs->Asked()[0].Text.contains("SY_PROFILE"));
    EXPECT_EQ(Name.text(), "Syarikat Baharu");
    EXPECT_EQ(Record->GetFieldValue("CompanyName").AsString(), "Syarikat Baharu");
    EXPECT_EQ(Record->GetFieldValue("Rate").AsBcd().ToString(true), "7.5");

    Binding->RefuseAsChanged = false;
    EXPECT_TRUE(Binder.Save());
    EXPECT_FALSE(Binder.ChangedByAnotherUser());
    EXPECT_EQ(Binding->Saves, 2);
}

} // namespace
