#include "Screen.Company.Fixture.h"

#include <QtCore/QStringList>

#include "App.SignIn.h"
#include "Payroll.MY.DirectRun.h"

TPayrollSeed* TScreenCompanyTest::Seed = nullptr;

void TScreenCompanyTest::SetUpCompany()
{
    TOffscreenKit::App();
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
}

void TScreenCompanyTest::TearDownTestSuite()
{
    delete Seed;
    Seed = nullptr;
}

void TScreenCompanyTest::SetUp()
{
    Clock = std::make_unique<TAppClockOverride>(TDateTime::EncodeDate(2024, 3, 15));
    TAppSession::SetCurrent(Clerk());
    Broker = TDataSnapBroker::New(Seed->Db, Clerk());
    TAppSession::SetBroker(Broker);
    Dialogs = std::make_shared<TScriptedDialogs>();
    DialogsScope = std::make_unique<TDialogsOverride>(Dialogs);
}

void TScreenCompanyTest::TearDown()
{
    DialogsScope.reset();
    TAppSession::SetBroker(nullptr);
    TAppSession::SetCurrent(nullptr);
    Clock.reset();
}

TDataSnapSessionPtr TScreenCompanyTest::Clerk()
{
    static const TDataSnapSessionPtr session = [] {
        if (!TAppSignIn::HasUsers(Seed->Db))
            TAppSignIn::CreateAdministrator(Seed->Db, QStringLiteral("ADMIN"), QStringLiteral("Administrator"), QStringLiteral("rahsia-123"));
        return TAppSignIn::SignIn(Seed->Db, QStringLiteral("ADMIN"), QStringLiteral("rahsia-123"));
    }();
    return session;
}

QString TScreenCompanyTest::Rows(const QString& sql, const TDBParams& params)
{
    QStringList rows;
    const IDSPtr ds = Seed->Db->Open(sql, params);
    for (; !ds->Eof(); ds->Next()) {
        QStringList fields;
        for (int i = 0; i < ds->FieldCount(); ++i) {
            const IDSFieldPtr f = ds->Field(i);
            const TVariant v = f->AsVariant();
            if (v.IsNull())
                fields << QStringLiteral("-");
            else if (v.GetKind() == TVariant::Kind::DateTime) {
                const TDateTime t = v.AsDateTime();
                fields << (t.DateOnly() == TDateTime() ? QStringLiteral("%1:%2").arg(t.TimeOfDayMs() / 3600000, 2, 10, QLatin1Char('0')).arg(t.TimeOfDayMs() / 60000 % 60, 2, 10, QLatin1Char('0'))
                                                        : t.ToDate().toString(Qt::ISODate));
            } else
                fields << f->AsString();
        }
        rows << fields.join(u',');
    }
    return rows.join(u';');
}
