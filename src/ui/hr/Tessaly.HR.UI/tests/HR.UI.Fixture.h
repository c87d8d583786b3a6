#pragma once
// The company, users and helpers the HR screen tests share: employees paid
// by a March run, the first user and a clerk without the wages right.

#include <gtest/gtest.h>

#include <QtCore/QMimeData>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>

#include "App.Command.h"
#include "App.Session.h"
#include "App.SignIn.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "DragDrop.h"
#include "Form.Catalog.h"
#include "Form.Factory.h"
#include "Form.Host.h"
#include "Grid.DragSource.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "HR.Setup.h"
#include "Host.Names.h"
#include "Map.View.h"
#include "Offscreen.Kit.h"
#include "Payroll.AccessRight.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.MY.HRDF.UI.h"
#include "Payroll.Setup.Commands.h"
#include "Payroll.TestCase.Database.h"
#include "Report.FormSet.Screens.h"
#include "Report.Pdf.h"
#include "Report.Render.h"
#include "Report.Template.h"
#include "Report.Window.h"
#include "TA.Map.h"

// Lets a failed assertion print readable text instead of a list of characters. It stands outside
// the unnamed namespace because the test library finds it through the namespace of the argument's
// type, which is the global one.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '[' << list.join(QStringLiteral(" | ")).toStdString() << ']';
}

namespace {

inline const QString kHRUIPackage = QStringLiteral("Tessaly.HR.UI.bpl");

// Where a command puts its window: kept here instead of a main window.
class THRUITestDocuments : public TInterfacedObject, public virtual IAppDocuments {
public:
    // Nothing is ever found open, so a command that asks for an existing window gets null.
    QWidget* OpenDocument(const QString&) override { return nullptr; }
    QWidget* AddDocument(const QString& id, QWidget* form) override
    {
        // The id and the window are added together, so the same index in both lists belongs to one
        // call. The list owns the windows and deletes them with this object; the pointer returned
        // is only borrowed.
        Ids << id;
        Windows.emplace_back(form);
        return form;
    }
    QStringList Ids;
    std::vector<std::unique_ptr<QWidget>> Windows;
};

// A geocoder that knows two places.
class THRUITestGeocoder : public IGeocoder {
public:
    void SetAPIKey(const QString&) override {}
    QString Coordinate(const QString& address) override
    {
        // An address without "Penang" gives an empty string, which lets a test play the place that
        // is not found.
        return address.contains(QLatin1String("Penang")) ? QStringLiteral("5.414100,100.328800") : QString();
    }
    QString Address(double latitude, double) override
    {
        // The latitude alone decides: 5.4141 gives George Town, 3.1 gives Kuala Lumpur. The
        // longitude is ignored.
        return latitude > 5 ? QStringLiteral("George Town, Penang") : QStringLiteral("Jalan Ampang, Kuala Lumpur");
    }
};

} // namespace

// Every change a save proposes kept, its type set by the handler.
inline void HRUIKeepEveryChange(TScriptedDialogs& dialogs, const QString& type)
{
    // Answers the change history form without showing it: the handler builds the real form, fills
    // the type into each row and confirms. The type is captured by value because the handler runs
    // later, when a save asks for the form.
    dialogs.OnForm(QStringLiteral("Employee.ChangeHistory.Form"), [type](const IInterfacePtr& element) {
        std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QStringLiteral("Employee.ChangeHistory.Form"), nullptr));
        auto* host = dynamic_cast<IElementForm*>(form.get());
        if (!host)
            return false;
        // The element goes in before the grid is looked at, since the rows to fill are the changes
        // it brings.
        host->SetElement(element);
        auto* grid = form->findChild<QTableWidget*>(QStringLiteral("gv"));
        for (int row = 0; grid && row < grid->rowCount(); ++row)
            grid->item(row, 2)->setText(type);
        // Called by its name in a string, so the compiler does not notice when the form's method
        // is renamed.
        QMetaObject::invokeMethod(form.get(), "Confirm");
        return true;
    });
}

class HRScreens : public ::testing::Test {
protected:
    // Runs once before the suite's first test. The order matters: the employees and their settings
    // come before the pay run that reads them, and what the run is not meant to see is written
    // after it.
    static void SetUpTestSuite()
    {
        // The application object comes first, since Qt widgets cannot be created without one.
        TOffscreenKit::App();
        THRDFProcessorFactory::Register<THRDFProcessorUI>();
        TPayrollSeed& seed = TTestCompany::Current().Seed();
        // The three differ on purpose: H02 alone has a tax category, and H03 has null dates of
        // birth and joining, which covers screens that must cope with missing dates.
        const struct {
            const char* Code;
            const char* Name;
            const char* TaxCategory;
            TDateTime DOB;
            TDateTime Join;
        } people[] = {
            { "H01", "Aminah binti Yusof", "", TDateTime::EncodeDate(1990, 3, 16), TDateTime::EncodeDate(2023, 3, 10) },
            { "H02", "Lee Chong Wei", "C2", TDateTime::EncodeDate(1984, 3, 15), TDateTime::EncodeDate(2020, 1, 15) },
            { "H03", "Ravi a/l Kumar", "", TDateTime(), TDateTime() },
        };
        for (const auto& p : people) {
            TPayrollSeed::TEmployee e;
            e.Code = QLatin1String(p.Code);
            e.DOB = p.DOB;
            e.JoinDate = p.Join;
            e.MaritalStatus = QStringLiteral("M");
            seed.Employee(e);
            // The seed inserts the employee with the code, dates and marital status; the name and
            // tax category are then set by this update, so it must follow the insert.
            seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Name = ?, TaxCategory = ? WHERE Code = ?"),
                { QString::fromUtf8(p.Name), QString::fromLatin1(p.TaxCategory), QString::fromLatin1(p.Code) });
        }
        // H01 has two young children; H02's category is set by hand.
        for (int i = 0; i < 2; ++i)
            seed.Db->Execute(QStringLiteral("INSERT INTO HR_EMP_CHILD (AutoKey, Code, Name, DOB, Rate, TaxCode) VALUES (?, ?, ?, ?, ?, 'TC.1000')"),
                { TVariant(seed.Db->NextValue(QStringLiteral("HR_EMP_CHILD"))), QStringLiteral("H01"), QStringLiteral("Child %1").arg(i),
                    TVariant(TDateTime::EncodeDate(2015 + i, 5, 1)), TVariant(Currency::FromUnits(1)) });
        seed.Db->Execute(QStringLiteral("INSERT INTO HR_HISTORY_TYPE (AutoKey, Code, Description, IsActive) VALUES (?, 'PROMOTION', 'Promotion', 1)"),
            { TVariant(seed.Db->NextValue(QStringLiteral("HR_HISTORY_TYPE"))) });
        // H02 works in a branch of the company's and a department since
        // closed; H03 is out of EIS as a foreign worker.
        seed.Db->Execute(QStringLiteral("INSERT INTO HR_BRANCH (AutoKey, Code, Description, IsActive) VALUES (?, 'SB', 'Subang Jaya', 1)"),
            { TVariant(seed.Db->NextValue(QStringLiteral("HR_BRANCH"))) });
        seed.Db->Execute(QStringLiteral("INSERT INTO HR_DEPARTMENT (AutoKey, Code, Description, IsActive) VALUES (?, 'OLD', 'Old Department', 0)"),
            { TVariant(seed.Db->NextValue(QStringLiteral("HR_DEPARTMENT"))) });
        seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Branch = 'SB', Department = 'OLD' WHERE Code = 'H02'"));
        seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET EISType = 0, EISCategory = 1 WHERE Code = 'H03'"));
        // A field of the company's own.
        seed.Db->ExecuteDDL(QStringLiteral("ALTER TABLE HR_EMP ADD SHOESIZE INTEGER"));
        TDirectRun r;
        r.Year = 2024;
        r.Month = 3;
        r.Employees = QStringList { "H01", "H02", "H03" };
        r.Description = QStringLiteral("March 2024");
        // The key the run returns is kept for the tests, which can then open or query this very
        // run.
        Run = DirectRunPay(seed.Db, r);
        // After the run: H01's identity card; H03's fixed deductions, a
        // general one and a zakat on income.
        seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET NewIC = '900316105544' WHERE Code = 'H01'"));
        seed.Db->Execute(QStringLiteral("INSERT INTO PR_DE (AutoKey, Code, Description, DeductionType, DeductionAttr, IsDefault, IsActive, Rate, ContribAttr, "
                                        "RowVer) VALUES (?, 'ZK', 'Zakat', 2, 1, 0, 1, 0, 0, 0)"),
            { TVariant(seed.Db->NextValue(QStringLiteral("PR_DE"))) });
        // Gives H03 two rows of 50 each, "Deduction ----" and "Deduction ZK". The type and
        // attribute of the second, 2 and 1, repeat those of the ZK item inserted just before, so
        // the two tables agree.
        for (const auto& [item, type, attr] : { std::tuple { "----", 1, 0 }, std::tuple { "ZK", 2, 1 } })
            seed.Db->Execute(QStringLiteral("INSERT INTO HR_EMP_DE (AutoKey, Code, PICode, Description, DeductionType, DeductionAttr, Rate, ContribAttr, RowVer) "
                                            "VALUES (?, 'H03', ?, ?, ?, ?, 50, 0, 0)"),
                { TVariant(seed.Db->NextValue(QStringLiteral("HR_EMP_DE"))), TVariant(QString::fromLatin1(item)), TVariant(QStringLiteral("Deduction %1").arg(QLatin1String(item))),
                    TVariant(type), TVariant(attr) });
    }
    // Takes back the registration made in the setup; the seeded rows stay in the company.
    static void TearDownTestSuite() { THRDFProcessorFactory::UnRegister(); }

    // Each test starts as the first user, even when the one before had signed in somebody else.
    void SetUp() override { SignIn(Clerk()); }
    void TearDown() override
    {
        // Both are global to the process, so they are cleared lest a later test run on this one's
        // session.
        TAppSession::SetBroker(nullptr);
        TAppSession::SetCurrent(nullptr);
    }

    static IDBConnectionPtr Db() { return TTestCompany::Current().Db(); }
    // Sets the session and a broker made for that same session together; changing just one would
    // leave the screens and the data reads with different rights. A test calls this to switch user
    // halfway.
    static void SignIn(const TDataSnapSessionPtr& session)
    {
        TAppSession::SetCurrent(session);
        TAppSession::SetBroker(TDataSnapBroker::New(Db(), session));
    }
    // The company's first user, with the rights first start grants.
    static TDataSnapSessionPtr Clerk()
    {
        // Signs in once per process and hands out the same session from then on. The user is
        // created only when the company has none, so a company already set up is left alone.
        static const TDataSnapSessionPtr session = [] {
            if (!TAppSignIn::HasUsers(Db()))
                TAppSignIn::CreateAdministrator(Db(), QStringLiteral("ADMIN"), QStringLiteral("Administrator"), QStringLiteral("rahsia-123"));
            return TAppSignIn::SignIn(Db(), QStringLiteral("ADMIN"), QStringLiteral("rahsia-123"));
        }();
        return session;
    }
    // A clerk with every right of the first user but the employees' wages.
    static TDataSnapSessionPtr ClerkWithoutWages()
    {
        // Called for its effect: it makes sure the first user and the rights read below exist.
        Clerk();
        QHash<QString, int> rights;
        for (auto rows = Db()->Open(QStringLiteral("SELECT ObjectID, Options FROM SY_USER_RIGHT WHERE Code = ?"), { QStringLiteral("ADMIN") }); !rows->Eof();
             rows->Next())
            rights.insert(rows->Field(0)->AsString().toLower(), rows->Field(1)->AsInteger());
        // The ids are lower-cased both when stored and here, so the removal does not depend on how
        // the table spells them.
        rights.remove(QString::fromUtf16(ar_ShowEmployeeWages).toLower());
        // The session is built directly from the rights, so no CLERK user is written to the
        // database.
        return std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), rights);
    }
    static QString Stored(const QString& sql, const TDBParams& params = {})
    {
        // Answers the first field of the first row. No row and a null value both come back as an
        // empty string, so a test that must tell them apart has to query differently.
        const auto r = Db()->Open(sql, params);
        return r->Eof() || r->Field(0)->IsNull() ? QString() : r->Field(0)->AsString();
    }
    // Compares the code of each model row and answers the first match, or -1 when the list does
    // not hold it.
    static int RowOf(TGridModel* model, const QString& code)
    {
        for (int row = 0; row < model->RowCount(); ++row)
            if (model->Value(row, QStringLiteral("Code")).AsString() == code)
                return row;
        return -1;
    }
    // Shows the list's columns of the fields, as the user does (the list
    // reads only what it shows), and answers the model read then.
    static TGridModel* ShowColumns(TGridView* grid, std::initializer_list<const char*> fields)
    {
        // A field the list does not have, or one already visible, is passed over, so calling this
        // again is harmless.
        for (const char* field : fields)
            if (const int column = grid->Model()->ColumnOf(QLatin1String(field)); column >= 0 && !grid->Model()->Column(column).Visible)
                grid->ChooseColumn(column, true);
        // Asked of the grid again, because choosing a column can make the list read anew; a model
        // pointer taken earlier should not be used after this call.
        return grid->Model();
    }
    static QString Cell(TGridModel* model, const QString& code, const QString& field)
    {
        // Gives the text as the user sees it, after formatting and lookups, not the stored value.
        return model->DisplayText(RowOf(model, code), model->ColumnOf(field));
    }

    // Static, because the suite setup has no test object to put it in and the tests share the one
    // run.
    static inline int64_t Run = 0;
    // Must be declared before the override, which is built from it. The override is then also
    // ended first, while the scripted dialogs still exist. Each test gets a new pair, so scripted
    // answers do not carry over.
    std::shared_ptr<TScriptedDialogs> Dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride Scope { Dialogs };
};

