// The company's scripts as Tools > Scripts... shows them, on a throwaway
// company with the customisation catalogs the program loads at start-up:
// every kind a module declares, with the shipped scripts a new company
// keeps; a new script checked at the line and column of its problem and
// refused until it compiles; saved with its filing in one transaction;
// changed and saved again; leaving a changed script asks first.

#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "App.Session.h"
#include "DIY.Scripts.h"
#include "Dialog.Service.h"
#include "Host.Names.h"
#include "Offscreen.Kit.h"
#include "Payroll.Seed.h"
#include "Script.Resource.h"
#include "Scripts.fm.h"

namespace {

class ScriptsScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        LoadStartUpPackages();
        Seed = new TPayrollSeed("scripts.fdb");
    }
    static void TearDownTestSuite()
    {
        delete Seed;
        Seed = nullptr;
    }
    void SetUp() override
    {
        Session = TDataSnapSession::Open(Seed->Db, QStringLiteral("ADMIN"));
        TAppSession::SetCurrent(Session);
        TAppSession::SetBroker(TDataSnapBroker::New(Seed->Db, Session));
    }
    void TearDown() override
    {
        TAppSession::SetBroker(nullptr);
        TAppSession::SetCurrent(nullptr);
    }
    static QString Rows(const QString& sql, const TDBParams& params = {})
    {
        QStringList rows;
        for (auto ds = Seed->Db->Open(sql, params); !ds->Eof(); ds->Next()) {
            QStringList v;
            for (int i = 0; i < ds->FieldCount(); ++i)
                v << ds->Field(i)->AsString().trimmed();
            rows << v.join(u',');
        }
        return rows.join(u';');
    }
    // "kind: description, ..." of the list, as shown.
    static QStringList Listed(const TfmScripts& form)
    {
        QStringList out;
        for (int k = 0; k < form.List()->topLevelItemCount(); ++k) {
            const QTreeWidgetItem* kind = form.List()->topLevelItem(k);
            QStringList scripts;
            for (int s = 0; s < kind->childCount(); ++s)
                if (!kind->child(s)->data(0, Qt::UserRole).toString().isEmpty())
                    scripts << kind->child(s)->text(0);
            out << kind->text(0) + QStringLiteral(": ") + scripts.join(QStringLiteral(", "));
        }
        return out;
    }
    static inline TPayrollSeed* Seed = nullptr;
    TDataSnapSessionPtr Session;
    std::shared_ptr<TScriptedDialogs> Dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride Scope { Dialogs };
};

// Every shipped script compiles against what its kind's hook hands in;
// a script that asks for more, or is no script, is told where and why.
TEST_F(ScriptsScreenTest, ScriptsAreCheckedAgainstWhatTheirKindIsGiven)
{
    ASSERT_FALSE(TAppDIYCatalog::ScriptIDs().isEmpty());
    for (const TScriptTemplateInfo& t : TScriptResource::Index()) {
        SCOPED_TRACE(t.Name.toStdString());
        const auto kind = TAppDIYCatalog::ScriptOf(t.ScriptType);
        ASSERT_TRUE(kind) << "no kind " << t.ScriptType.toStdString();
        const auto problem = TDIYScriptCheck::Check(*kind, TScriptResource::Text(t.Name));
        EXPECT_FALSE(problem) << problem->Line << ":" << problem->Column << " " << problem->Reason.toStdString();
    }
    const struct {
        const char* Kind;
        const char* Text;
        int Line, Column;
        const char* Reason;
    } cases[] = {
        // An input of another kind.
        { "PR_ROUNDING", "begin\n  Amount := Wages;\nend.", 2, 13, "Unknown identifier 'Wages'" },
        { "LV_CALC_BF", "begin\n  Amount := LeaveBalance\nend", 3, 4, "'.' expected" },
        // A processor calls what every policy gives; a policy is a unit.
        { "LV_ENTITLE_PROCESSOR", "uses EntitlePolicy;\nbegin\n  EntitleDays := GetEntitleDays(lYear) + Nothing;\nend.", 3, 42,
            "Unknown identifier 'Nothing'" },
        { "LV_ENTITLE_POLICY", "function GetEntitleDays(const aWorkingYear: integer): currency;\nbegin\n  Result := aWorkingYear *;\nend;", 3, 27,
            "Expression expected" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kind);
        const auto problem = TDIYScriptCheck::Check(*TAppDIYCatalog::ScriptOf(QLatin1String(c.Kind)), QString::fromLatin1(c.Text));
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->Line, c.Line);
        EXPECT_EQ(problem->Column, c.Column);
        EXPECT_TRUE(problem->Reason.startsWith(QLatin1String(c.Reason))) << problem->Reason.toStdString();
    }
}

// The list holds every kind with the scripts a new company keeps; a new
// rounding script that asks for an input its kind lacks is shown at its
// line and column and not saved; mended, it is saved with its filing, and
// listed; changed again, it is written in place.
TEST_F(ScriptsScreenTest, ANewScriptIsCheckedAndSavedWithItsKind)
{
    TfmScripts form;
    form.resize(TOffscreenKit::CaptureSize);
    const QStringList listed = Listed(form);
    EXPECT_EQ(listed.size(), TAppDIYCatalog::ScriptIDs().size());
    EXPECT_TRUE(listed.contains(QStringLiteral("Payroll Rounding: Payroll Rounding"))) << listed.join(u'|').toStdString();
    EXPECT_TRUE(listed.contains(QStringLiteral("Leave Calculate BF: Carry Forward Leave Balance From Last Year"))) << listed.join(u'|').toStdString();
    EXPECT_FALSE(form.Text()->isEnabled());
    TOffscreenKit::SavePng(&form, QStringLiteral("Scripts.Opened"));

    // The kind of the item chosen in the list.
    form.List()->setCurrentItem(form.List()->topLevelItem(TAppDIYCatalog::ScriptIDs().indexOf(QStringLiteral("PR_ROUNDING"))));
    form.NewButton()->click();
    EXPECT_TRUE(form.Text()->isEnabled());
    EXPECT_EQ(form.Kind()->currentData().toString(), "PR_ROUNDING");
    EXPECT_TRUE(form.Kind()->isEnabled());
    EXPECT_TRUE(form.Inputs()->text().contains(QStringLiteral("Given: Value, Amount."))) << form.Inputs()->text().toStdString();
    form.Description()->setText(QStringLiteral("Round to 5 sen"));
    form.Text()->setPlainText(QStringLiteral("uses Math;\nbegin\n  Amount := SimpleRoundTo(NetPay / 0.05, 0) * 0.05;\nend."));
    const QString before = Rows(QStringLiteral("SELECT COUNT(*) FROM SY_DIY"));
    form.SaveButton()->click();
    ASSERT_EQ(Dialogs->Texts().size(), 1);
    EXPECT_TRUE(Dialogs->Texts().front().startsWith(QStringLiteral("The script is not saved: it does not compile (Line 3, column 27: Unknown identifier 'NetPay'")))
        << Dialogs->Texts().front().toStdString();
    EXPECT_EQ(form.Messages()->item(0)->text(),
        QStringLiteral("Line 3, column 27: Unknown identifier 'NetPay'. Given: Value, Amount."));
    EXPECT_EQ(form.Text()->textCursor().blockNumber(), 2);
    EXPECT_EQ(form.Text()->textCursor().positionInBlock(), 26);
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM SY_DIY")), before);
    TOffscreenKit::SavePng(&form, QStringLiteral("Scripts.CheckProblem"));

    form.Text()->setPlainText(QStringLiteral("uses Math;\nbegin\n  Amount := SimpleRoundTo(Value / 0.05, 0) * 0.05;\nend."));
    form.CheckButton()->click();
    EXPECT_EQ(form.Messages()->item(0)->text(), QStringLiteral("The script compiles: it uses only what a script of this kind is given."));
    form.SaveButton()->click();
    EXPECT_EQ(Dialogs->Texts().size(), 1);
    const QString guid = form.OpenGuid();
    ASSERT_FALSE(guid.isEmpty());
    EXPECT_EQ(Rows(QStringLiteral("SELECT A.Description, A.DIYType, B.ObjectID, B.DIYType FROM SY_DIY A JOIN SY_DIY_OBJECT B ON B.GUID = A.GUID "
                                  "WHERE A.GUID = ?"),
                  { guid }),
        "Round to 5 sen,4,PR_ROUNDING,4");
    EXPECT_FALSE(form.Kind()->isEnabled());
    EXPECT_FALSE(form.IsModified());
    EXPECT_TRUE(Listed(form).contains(QStringLiteral("Payroll Rounding: Payroll Rounding, Round to 5 sen"))) << Listed(form).join(u'|').toStdString();
    TOffscreenKit::SavePng(&form, QStringLiteral("Scripts.Saved"));

    form.Text()->setPlainText(QStringLiteral("begin\n  Amount := Value;\nend."));
    ASSERT_TRUE(form.Save());
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM SY_DIY_OBJECT WHERE GUID = ?"), { guid }), "1");
    QString text;
    ASSERT_TRUE(TDIYScripts::Read(TAppSession::Broker(), guid, nullptr, &text));
    // A new script's lines end as the system's scripts' do.
    EXPECT_EQ(text, QStringLiteral("begin\r\n  Amount := Value;\r\nend."));
}

// Choosing another script with changes unsaved asks: Cancel stays on the
// changed one, No leaves it as stored and opens the other.
TEST_F(ScriptsScreenTest, LeavingAChangedScriptAsksFirst)
{
    TfmScripts form;
    const QString bf = QStringLiteral("{B03AD403-74DE-4358-9875-21887DB58FA8}");
    const QString rounding = QStringLiteral("{EE04828F-DA0D-45F0-BBBC-D170908BAB49}");
    ASSERT_TRUE(form.OpenScript(bf));
    EXPECT_EQ(form.Text()->toPlainText(), TScriptResource::Text(QStringLiteral("Leave.CalcBF.pas")).remove(u'\r'));
    EXPECT_FALSE(form.IsModified());
    EXPECT_EQ(form.Description()->text(), QStringLiteral("Carry Forward Leave Balance From Last Year"));
    EXPECT_TRUE(form.Inputs()->text().contains(QStringLiteral("Given: Entitle, LeaveBalance, Amount.")));
    form.Text()->setPlainText(QStringLiteral("begin Amount := 0; end."));
    Dialogs->Answer(qb_Cancel);
    EXPECT_FALSE(form.OpenScript(rounding));
    EXPECT_EQ(form.OpenGuid(), bf);
    EXPECT_EQ(form.Text()->toPlainText(), QStringLiteral("begin Amount := 0; end."));
    Dialogs->Answer(qb_No);
    EXPECT_TRUE(form.OpenScript(rounding));
    EXPECT_EQ(form.OpenGuid(), rounding);
    QString text;
    ASSERT_TRUE(TDIYScripts::Read(TAppSession::Broker(), bf, nullptr, &text));
    EXPECT_EQ(text, TScriptResource::Text(QStringLiteral("Leave.CalcBF.pas")));
}

} // namespace
