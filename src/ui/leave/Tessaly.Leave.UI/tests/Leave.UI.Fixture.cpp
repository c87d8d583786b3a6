#include "Leave.UI.Fixture.h"

#include <QtCore/QStringList>

#include "Payroll.Report.Rights.h"

TPayrollSeed* LeaveScreens::Seed = nullptr;

void LeaveScreens::SetUpTestSuite()
{
    TOffscreenKit::App();
    // The rights that guard the processors the screens run are the
    // program's, registered by the payroll setups' library.
    if (PayrollReportRights().empty())
        throw std::runtime_error("no report rights");
    Seed = new TPayrollSeed();
    QStringList codes;
    for (const char* code : { "E1", "E2", "E3" }) {
        TPayrollSeed::TEmployee e;
        e.Code = QLatin1String(code);
        Seed->Employee(e);
        Seed->Db->Execute("UPDATE HR_EMP SET Name = ? WHERE Code = ?", { QStringLiteral("Person %1").arg(e.Code), e.Code });
        codes << e.Code;
    }
    TDirectRun run;
    run.Employees = codes;
    DirectRunPay(Seed->Db, run);
    const IBOBindingPtr calendars = TBOBinding::New(TPersistenceClass::Single, TDataSnapBroker::New(Seed->Db, Clerk()), "LV.Calendar.OPF");
    calendars->Load();
    const IBOPtr kl = calendars->Append();
    kl->SetFieldValue("Code", TVariant(QStringLiteral("KL")));
    kl->SetFieldValue("Description", TVariant(QStringLiteral("Kuala Lumpur")));
    calendars->Save();
    Seed->Db->Execute("UPDATE HR_EMP SET Calendar = 'KL'");
}

void LeaveScreens::TearDownTestSuite()
{
    delete Seed;
    Seed = nullptr;
}

void LeaveScreens::SetUp()
{
    Clock = std::make_unique<TAppClockOverride>(TDateTime::EncodeDate(2024, 3, 15));
    TAppSession::SetCurrent(Clerk());
    Broker = TDataSnapBroker::New(Seed->Db, Clerk());
    TAppSession::SetBroker(Broker);
    Dialogs = std::make_shared<TScriptedDialogs>();
    DialogsScope = std::make_unique<TDialogsOverride>(Dialogs);
}

void LeaveScreens::TearDown()
{
    DialogsScope.reset();
    TAppSession::SetBroker(nullptr);
    TAppSession::SetCurrent(nullptr);
    Clock.reset();
}

TDataSnapSessionPtr LeaveScreens::Clerk()
{
    static const TDataSnapSessionPtr session = [] {
        if (!TAppSignIn::HasUsers(Seed->Db))
            TAppSignIn::CreateAdministrator(Seed->Db, QStringLiteral("ADMIN"), QStringLiteral("Administrator"), QStringLiteral("rahsia-123"));
        return TAppSignIn::SignIn(Seed->Db, QStringLiteral("ADMIN"), QStringLiteral("rahsia-123"));
    }();
    return session;
}

QString LeaveScreens::Rows(const QString& sql, const TDBParams& params)
{
    QStringList rows;
    const IDSPtr ds = Seed->Db->Open(sql, params);
    for (; !ds->Eof(); ds->Next()) {
        QStringList fields;
        for (int i = 0; i < ds->FieldCount(); ++i) {
            const IDSFieldPtr f = ds->Field(i);
            const TVariant v = f->AsVariant();
            fields << (v.IsNull() ? QStringLiteral("-") : v.GetKind() == TVariant::Kind::DateTime ? v.AsDateTime().ToDate().toString(Qt::ISODate) : f->AsString());
        }
        rows << fields.join(u',');
    }
    return rows.join(u';');
}
