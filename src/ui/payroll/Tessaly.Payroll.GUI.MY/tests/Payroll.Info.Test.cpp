// The pay sheet's "Payroll Info" page, made by its built plug-in, over the
// employee information of a real run's pay sheet as its binding loads it.

#include <gtest/gtest.h>

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

#include "App.Session.h"
#include "App.SignIn.h"
#include "BO.Binding.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Form.Factory.h"
#include "Lookup.Edit.h"
#include "Offscreen.Kit.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.TestCase.Database.h"

Q_DECLARE_METATYPE(IBOPtr)

namespace {

class PayrollInfoPage : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        TPayrollSeed& seed = TTestCompany::Current().Seed();
        TPayrollSeed::TEmployee e;
        e.Code = QStringLiteral("I01");
        seed.Employee(e);
        seed.PaymentMethod(QStringLiteral("BANK"));
        TDirectRun run;
        run.Year = 2024;
        run.Month = 5;
        run.Employees = { e.Code };
        Run = DirectRunPay(seed.Db, run);
    }
    void SetUp() override
    {
        const IDBConnectionPtr db = TTestCompany::Current().Db();
        if (!TAppSignIn::HasUsers(db))
            TAppSignIn::CreateAdministrator(db, QStringLiteral("ADMIN"), QStringLiteral("Administrator"), QStringLiteral("rahsia-123"));
        const auto session = TAppSignIn::SignIn(db, QStringLiteral("ADMIN"), QStringLiteral("rahsia-123"));
        TAppSession::SetCurrent(session);
        TAppSession::SetBroker(TDataSnapBroker::New(db, session));
        Binding = TBOBinding::New(TPersistenceClass::Multi, TAppSession::Broker(), QStringLiteral("Payroll.PaySheet.2022.OPF"));
        ASSERT_TRUE(Binding);
        Binding->Params().Set(QStringLiteral("PRKey"), TVariant(Run));
        Binding->Params().Set(QStringLiteral("Code"), TVariant(QStringLiteral("I01")));
        Sheet = Binding->Load();
        ASSERT_TRUE(Sheet && Sheet->IsFilled());
        const IBOPtr group = Sheet->Find(QStringLiteral("D_Info2"));
        Info = group ? group->Find(QStringLiteral("D_PT_Info")) : nullptr;
        ASSERT_TRUE(Info && Info->IsFilled());
    }
    void TearDown() override
    {
        TAppSession::SetBroker(nullptr);
        TAppSession::SetCurrent(nullptr);
    }
    static void OpenPopup(QWidget* page)
    {
        QWidget* combo = dynamic_cast<TLookupEdit*>(page->findChild<QWidget*>(QStringLiteral("edPaymentMethod")))->Combo();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), combo->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(combo, &press);
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
    static inline int64_t Run = 0;
    IBOBindingPtr Binding;
    IBOPtr Sheet;
    IBOPtr Info;
    std::shared_ptr<TScriptedDialogs> Dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride Scope { Dialogs };
};

} // namespace

TEST_F(PayrollInfoPage, ThePaymentMethodIsWrittenOnlyWhileTheSheetIsEdited)
{
    std::unique_ptr<QWidget> page(TFormFactoryCatalog::New(QStringLiteral("Payroll.Info.Form"), nullptr));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->windowTitle(), "Payroll Info");
    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "SetDataSet", Q_ARG(IBOPtr, Info)));
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("lbTaxCategory"))->text(), Info->GetFieldValue(QStringLiteral("TaxCategory")).AsString());
    EXPECT_FALSE(page->findChild<QLabel*>(QStringLiteral("lbJoinDate"))->text().isEmpty());
    EXPECT_FALSE(page->findChild<QCheckBox*>(QStringLiteral("edTaxResident"))->isEnabled());
    page->resize(420, 320);
    page->show();
    EXPECT_FALSE(TOffscreenKit::SavePng(page.get(), QStringLiteral("Payroll.Info.Form"), QSize(420, 320)).isEmpty());

    const auto infoRows = Supports<IDataStoreController>(Info);
    const auto sheetRows = Supports<IDataStoreController>(Sheet);
    ASSERT_TRUE(infoRows && sheetRows);
    // Not edited: the popup leaves the record as it is.
    const QString before = Info->GetFieldValue(QStringLiteral("PaymentMethod")).AsString();
    OpenPopup(page.get());
    EXPECT_FALSE(infoRows->IsEditing());
    EXPECT_EQ(Info->GetFieldValue(QStringLiteral("PaymentMethod")).AsString(), before);

    // Edited: the popup puts the information into edit, the choice is written.
    sheetRows->Edit();
    OpenPopup(page.get());
    EXPECT_TRUE(infoRows->IsEditing());
    auto* method = dynamic_cast<TLookupEdit*>(page->findChild<QWidget*>(QStringLiteral("edPaymentMethod")));
    ASSERT_TRUE(method->SetValue(QStringLiteral("BANK")));
    EXPECT_EQ(Info->GetFieldValue(QStringLiteral("PaymentMethod")).AsString(), "BANK");
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(" | ").toStdString();
    sheetRows->Cancel();
}
