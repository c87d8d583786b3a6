// User scripts through the store's bindings, and payroll's customisation
// points and delete check loaded from their package, over a company made
// like the program makes one.

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

#include "DIY.Catalog.h"
#include "DIY.Scripts.h"
#include "DataSnap.Catalog.h"
#include "DataSnap.Module.h"
#include "DataSnap.OPF.h"
#include "Host.Names.h"
#include "Package.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Seed.h"
#include "Script.Provider.h"

namespace {

class PayrollDIYTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        for (const QString& name : StartUpPackageNames())
            TPackage(name).Load();
    }
    void SetUp() override
    {
        Db = Seed.Db;
        Broker = TDataSnapBroker::New(Db, TDataSnapSession::Open(Db, "ADMIN"));
    }
    QString Rows(const QString& sql, const TDBParams& params = {})
    {
        QStringList out;
        for (auto r = Db->Open(sql, params); !r->Eof(); r->Next()) {
            QStringList row;
            for (int i = 0; i < r->FieldCount(); ++i)
                row << r->Field(i)->AsString().trimmed();
            out << row.join(u',');
        }
        return out.join(u';');
    }
    void Overtime(const QString& code, const QString& payRate)
    {
        Db->Execute("INSERT INTO PR_OT (AutoKey, Code, Description, IsDefault, IsActive, Rate, ContribAttr, PayRate, RowVer) "
                    "VALUES (?, ?, ?, 0, 1, 1, 0, ?, 0)",
            { Db->NextValue("PR_OT"), code, code, payRate });
    }
    TPayrollSeed Seed;
    IDBConnectionPtr Db;
    IDataSnapBrokerPtr Broker;
};

// A script saved through its binding gets a GUID of its own, is filed under
// its kind, and reads back as it was written, through the one reader the
// hooks use; a GUID the writer brings (a template's) is kept.
TEST_F(PayrollDIYTest, ScriptsAreStoredUnderTheirGuidAndFiledUnderTheirKind)
{
    const QString text = QStringLiteral("begin\r\n  Amount := Value; // ringgit, sen\r\nend.\r\n");
    const QString guid = TDIYScripts::Create(Broker, "PR_ROUNDING", "Round nothing", text);
    EXPECT_TRUE(QRegularExpression("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$").match(guid).hasMatch()) << guid.toStdString();
    const TScriptSource read = TScriptProvider::Get(*Db, guid);
    EXPECT_EQ(read.Text, text);
    EXPECT_EQ(read.Name, "Round nothing");
    EXPECT_EQ(Rows("SELECT DIYType, DataVer, RowVer FROM SY_DIY WHERE GUID = ?", { guid }), "4,1,1");
    EXPECT_EQ(Rows("SELECT ObjectID, DIYType FROM SY_DIY_OBJECT WHERE GUID = ?", { guid }), "PR_ROUNDING,4");

    const QString brought = "{0A1B2C3D-0000-4000-8000-00000000D1A7}";
    EXPECT_EQ(TDIYScripts::Create(Broker, "PR_ROUNDING", "Payroll Rounding", "begin end.", brought), brought);
    EXPECT_EQ(TScriptProvider::Get(*Db, brought).Text, "begin end.");
    EXPECT_NE(TDIYScripts::Create(Broker, "PR_ROUNDING", "Again", text), guid);

    // The script binding opened by GUID finds that one script.
    auto pf = TDataSnapOPFFactory::New(TPersistenceClass::Single, Broker, "System.DIY.Script.OPF");
    TDBParams byGuid;
    byGuid.Set("GUID", TVariant(guid));
    pf->Open(byGuid);
    ASSERT_EQ(pf->Records()->RecordCount(), 1);
    EXPECT_EQ(pf->Records()->FieldByName("Description")->AsString(), "Round nothing");
}

// What a delete of a script of each kind does while a master names it: an
// overtime pay-rate script two codes use names the first of them, a rounding
// script a payment method uses names it, and nothing goes; unused, or of
// bonus wages (used or not), script and filing go.
TEST_F(PayrollDIYTest, AScriptStillUsedByItsMasterIsNotDeleted)
{
    struct TCase {
        const char* Name;
        const char* Kind;
        bool UsedByOvertime, UsedByPaymentMethod;
        const char* Refusal; // empty: deleted
    } cases[] = {
        { "pay rate used by two overtime codes", "PR_OT_PAYRATE", true, false, "The DIY calculation is used by overtime (OT1)." },
        { "pay rate unused", "PR_OT_PAYRATE", false, false, "" },
        { "pay rate named only by a payment method", "PR_OT_PAYRATE", false, true, "" },
        { "rounding used by a payment method", "PR_ROUNDING", false, true, "The DIY calculation is used by payment method (PM1)." },
        { "rounding unused", "PR_ROUNDING", false, false, "" },
        { "rounding named only by overtime codes", "PR_ROUNDING", true, false, "" },
        { "bonus wages named by both", "PR_BO_WAGES", true, true, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString guid = TDIYScripts::Create(Broker, c.Kind, c.Name, "begin end.");
        Db->Execute("DELETE FROM PR_OT WHERE Code <> '----'");
        Db->Execute("DELETE FROM PR_PM WHERE Code <> '----'");
        if (c.UsedByOvertime) {
            Overtime("OT2", guid);
            Overtime("OT1", guid);
        }
        if (c.UsedByPaymentMethod)
            Seed.PaymentMethod("PM1", guid);
        const QString stored = "SELECT COUNT(*) FROM SY_DIY WHERE GUID = ?";
        const QString filed = "SELECT COUNT(*) FROM SY_DIY_OBJECT WHERE GUID = ?";
        if (QString::fromLatin1(c.Refusal).isEmpty()) {
            EXPECT_TRUE(TDIYScripts::Delete(Broker, guid));
            EXPECT_EQ(Rows(stored, { guid }), "0");
            EXPECT_EQ(Rows(filed, { guid }), "0");
        } else {
            try {
                TDIYScripts::Delete(Broker, guid);
                ADD_FAILURE() << "a used script was deleted";
            } catch (const EUserError& e) {
                EXPECT_EQ(e.Message().toStdString(), c.Refusal);
            }
            EXPECT_EQ(Rows(stored, { guid }), "1");
            EXPECT_EQ(Rows(filed, { guid }), "1");
        }
    }
    EXPECT_FALSE(TDIYScripts::Delete(Broker, "{00000000-0000-0000-0000-000000000000}"));
}

// The check judges scripts only: an object of another DIYType filed under a
// checked kind goes even while an overtime code names its GUID.
TEST_F(PayrollDIYTest, ObjectsOtherThanScriptsPassTheCheck)
{
    const QString guid = "{11111111-2222-3333-4444-555555555555}";
    Overtime("OT1", guid);
    TDIYScripts::File(Broker, "PR_OT_PAYRATE", guid, 3);
    auto pf = TDataSnapOPFFactory::New(TPersistenceClass::Multi, Broker, "System.DIY.Object.OPF");
    TDBParams byGuid;
    byGuid.Set("GUID", TVariant(guid));
    pf->Open(byGuid);
    ASSERT_EQ(pf->Records()->RecordCount(), 1);
    pf->Records()->First();
    pf->Records()->Delete();
    pf->Save();
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM SY_DIY_OBJECT WHERE GUID = ?", { guid }), "0");

    // The same object as a script is refused.
    TDIYScripts::File(Broker, "PR_OT_PAYRATE", guid, 4);
    pf->Open(byGuid);
    pf->Records()->First();
    pf->Records()->Delete();
    EXPECT_THROW(pf->Save(), EUserError);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM SY_DIY_OBJECT WHERE GUID = ?", { guid }), "1");
}

// A script's kind is the one the company files it under, never the one the
// client says: a user who may keep bonus-wage scripts only rewrites no
// entitlement policy by sending its row under the GUID of a bonus-wage
// script, nor by sending its filing as one of that kind; both rows stay.
TEST_F(PayrollDIYTest, AScriptIsJudgedByTheKindItIsFiledUnder)
{
    const QString policy = TDIYScripts::Create(Broker, "LV_ENTITLE_POLICY", "Annual leave", "begin Result := 16; end.");
    const QString wages = TDIYScripts::Create(Broker, "PR_BO_WAGES", "Bonus wages", "begin end.");
    const auto clerk = TDataSnapBroker::New(Db, std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"),
        QHash<QString, int> { { QString::fromUtf16(ar_Maintain_Employee), kAccessActionBasic } }));
    struct TSent {
        const char* Module;
        const char* Field;     // said otherwise than stored
        const char* Changed;   // and the change
        TVariant To;
    };
    const TSent sent[] = {
        { "System.DIY.Script.DSM", "GUID", "Data", TVariant(QByteArray("begin Result := 99; end.")) },
        { "System.DIY.Object.DSM", "ObjectID", "GUID", TVariant(QStringLiteral("{0A1B2C3D-0000-4000-8000-0000000000AA}")) },
    };
    const QString before = Rows("SELECT AutoKey, Data, RowVer FROM SY_DIY ORDER BY AutoKey") + u'|' + Rows("SELECT AutoKey, ObjectID, GUID FROM SY_DIY_OBJECT ORDER BY AutoKey");
    for (const TSent& s : sent) {
        SCOPED_TRACE(s.Module);
        TDSPModulePtr module = TDSPModuleFactory::New(QLatin1String(s.Module));
        TDBParams byGuid;
        byGuid.Set("GUID", TVariant(policy));
        const IMemDataSetPtr rows = module->GetRecords(*Broker, byGuid);
        ASSERT_EQ(rows->RecordCount(), 1);
        rows->First();
        TFieldDefs defs;
        for (const TFieldDef& f : rows->FieldDefs())
            if (f.DataType != TFieldType::DataSet)
                defs.push_back(f);
        for (const bool leftOut : { false, true }) {
            TFieldDefs sending;
            for (const TFieldDef& f : defs)
                if (!(leftOut && f.Name.compare(QLatin1String(s.Field), Qt::CaseInsensitive) == 0))
                    sending.push_back(f);
            auto delta = TDSPDelta::New(QString(), sending);
            delta->Append(TUpdateKind::Update);
            for (const TFieldDef& f : sending)
                delta->SetOldValue(f.Name, rows->FieldByName(f.Name)->AsVariant());
            if (!leftOut)
                delta->SetOldValue(QLatin1String(s.Field), QLatin1String(s.Field) == QLatin1String("GUID") ? TVariant(wages) : TVariant(QStringLiteral("PR_BO_WAGES")));
            delta->SetNewValue(QLatin1String(s.Changed), s.To);
            EXPECT_THROW(TDSPModuleFactory::New(QLatin1String(s.Module))->ApplyUpdates(*clerk, *delta), EAccessDenied) << (leftOut ? "left out" : "misstated");
        }
    }
    EXPECT_EQ((Rows("SELECT AutoKey, Data, RowVer FROM SY_DIY ORDER BY AutoKey") + u'|' + Rows("SELECT AutoKey, ObjectID, GUID FROM SY_DIY_OBJECT ORDER BY AutoKey")).toStdString(),
        before.toStdString());
}

// Each classic pay-sheet entry form is offered once, with its events, in a
// group of its own; each kind of calculation script with its script
// property in a group of its caption.
TEST_F(PayrollDIYTest, CustomisationPointsOfPayroll)
{
    struct {
        const char* ID;
        const char* Caption;
        const char* Group;
        bool Form;
    } points[] = {
        { "PaySheet.Classic.Payroll.2008.Form", "PaySheet 2008 - Entry Form", "PaySheet 2008", true },
        { "PaySheet.Classic.Payroll.2009.Form", "PaySheet 2009 - Entry Form", "PaySheet 2009", true },
        { "PaySheet.Classic.Payroll.2018.Form", "PaySheet 2018 - Entry Form", "PaySheet 2018", true },
        { "PR_OT_PAYRATE", "Overtime Pay Rate", "Overtime Pay Rate", false },
        { "PR_ROUNDING", "Payroll Rounding", "Payroll Rounding", false },
        { "PR_BO_WAGES", "Bonus Wages", "Bonus Wages", false },
    };
    for (const auto& p : points) {
        SCOPED_TRACE(p.ID);
        EXPECT_EQ(TAppDIYCatalog::IDs().count(QString::fromLatin1(p.ID)), 1);
        const TAppDIYPtr item = TAppDIYCatalog::Get(QString::fromLatin1(p.ID).toLower());
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Caption().toStdString(), p.Caption);
        ASSERT_EQ(item->Properties().size(), 1u);
        if (p.Form) {
            const auto* events = dynamic_cast<const TDIYProperty_Event*>(item->Properties()[0].get());
            ASSERT_NE(events, nullptr);
            EXPECT_EQ(events->Events(), (std::vector<int> { 1, 12 }));
        } else {
            EXPECT_NE(dynamic_cast<const TDIYProperty_Script*>(item->Properties()[0].get()), nullptr);
        }
        EXPECT_EQ(TAppDIYGroup::GroupOf(QString::fromLatin1(p.ID)).toStdString(), p.Group);
        EXPECT_EQ(TAppDIYGroup::IDsOf(QString::fromLatin1(p.Group)), QStringList { QString::fromLatin1(p.ID) });
    }
}

} // namespace
