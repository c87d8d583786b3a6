// Columns of the HR tables offered to grids that hold their codes: served by
// the package the program names for them, and an employee's wages offered
// only to a user who may see them.

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>

#include "App.Session.h"
#include "DataSnap.Session.h"
#include "Grid.View.h"
#include "HR.TableField.Reg.h"
#include "Offscreen.Kit.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Seed.h"

namespace {

std::shared_ptr<TDataSnapSession> SessionOf(bool showWages)
{
    QHash<QString, int> rights;
    if (showWages)
        rights.insert(QString::fromUtf16(ar_ShowEmployeeWages).toLower(), kAccessRightsBasic);
    // Every right but the wage one, so that only that one decides.
    rights.insert(QString::fromUtf16(ar_Maintain_Employee).toLower(), kAccessRightsAll);
    return std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), rights);
}

class HRTableFieldTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        Seed = std::make_unique<TPayrollSeed>();
        TPayrollSeed::TEmployee e;
        e.Code = QStringLiteral("E1");
        e.Wages = Currency::FromUnits(4200);
        Seed->Employee(e);
    }
    static void TearDownTestSuite()
    {
        TAppSession::SetBroker(nullptr);
        TAppSession::SetCurrent(nullptr);
        Seed.reset();
    }
    void SignIn(bool showWages)
    {
        const auto session = SessionOf(showWages);
        TAppSession::SetCurrent(session);
        TAppSession::SetBroker(TDataSnapBroker::New(Seed->Db, session));
    }

    // A grid of lines naming an employee, a project, a job, a task and a wage type.
    struct TGrid {
        TGrid()
            : Model([] {
                auto rows = TMemDataSet::New(QStringLiteral("Lines"));
                for (const char* f : { "Line", "Employee", "Project", "Job", "Task", "Wages" })
                    rows->AddField({ QLatin1String(f), TFieldType::String, 10 });
                rows->Append();
                rows->SetValue(QStringLiteral("Line"), TVariant("1"));
                rows->SetValue(QStringLiteral("Employee"), TVariant("E1"));
                rows->Post();
                rows->First();
                return rows;
            }())
        {
            Model.SetColumns(TDataSetGridModel::ColumnsOf(*Model.Rows()));
            View.SetModel(&Model);
        }
        QStringList Added(const QString& group) const
        {
            QStringList names;
            for (const auto& c : Model.Columns())
                if (c.FieldName.startsWith(group + QLatin1Char('.'), Qt::CaseInsensitive))
                    names << c.FieldName.mid(group.size() + 1).toUpper();
            return names;
        }
        TDataSetGridModel Model;
        TGridView View;
    };

    static inline std::unique_ptr<TPayrollSeed> Seed;
};

// The program's name table sends each of the five names to the package; it
// registers them with the wage decision of the user signed in when it
// loads, and keeps that decision.
TEST_F(HRTableFieldTest, TheProgramsNamesLoadThePackageWhichHidesWagesFromAUserWithoutTheRight)
{
    SignIn(false);
    for (const QString& name : HRTableField::Names()) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(TCreateColumns_TableField_Factory_Catalog::IsRegistered(name));
        const ICreateColumnsPtr creator = TCreateColumns_TableField_Factory_Catalog::New(name, name);
        ASSERT_TRUE(creator);
        const auto controlled = Supports<IPackageControlled>(creator);
        ASSERT_TRUE(controlled && controlled->GetPackageController());
        EXPECT_EQ(QFileInfo(controlled->GetPackageController()->PackageFileName()).completeBaseName().toLower(), "tessaly.hr.tablefield");
        TGrid grid;
        creator->Apply(grid.View);
        const QStringList added = grid.Added(name);
        EXPECT_FALSE(added.isEmpty());
        EXPECT_FALSE(added.contains("CODE")); // the table's key is the grid's own column
        // The row's key and version are the system's own.
        EXPECT_FALSE(added.contains("ROWVER"));
        EXPECT_FALSE(added.contains("AUTOKEY"));
    }

    TGrid grid;
    TCreateColumns_TableField_Factory_Catalog::New(QStringLiteral("Employee"), QStringLiteral("Employee"))->Apply(grid.View);
    EXPECT_TRUE(grid.Added("Employee").contains("NAME"));
    EXPECT_FALSE(grid.Added("Employee").contains("WAGES"));
    EXPECT_EQ(grid.Model.DisplayText(0, grid.Model.ColumnOf(QStringLiteral("Employee.Name"))), "E1");
    // Captioned by the schema's spelling of each field, in words.
    const auto caption = [&](const char* field) { return grid.Model.Column(grid.Model.ColumnOf(QLatin1String(field))).Caption; };
    EXPECT_EQ(caption("Employee.Name"), "Employee Name");
    EXPECT_EQ(caption("Employee.JoinDate"), "Employee Join Date");
    EXPECT_EQ(caption("Employee.HRGroup"), "Employee HR Group");
    EXPECT_EQ(caption("Employee.NewIC"), "Employee New IC");

    // The right granted later changes nothing until the package is loaded again.
    SignIn(true);
    TGrid later;
    TCreateColumns_TableField_Factory_Catalog::New(QStringLiteral("Employee"), QStringLiteral("Employee"))->Apply(later.View);
    EXPECT_FALSE(later.Added("Employee").contains("WAGES"));
}

// The package's registration as it runs at load and unload, here against
// this program's own copy of the catalog: a user with the right gets the
// employee's wages, one without does not; unloading removes every name it
// registered, so loading again registers them afresh.
TEST_F(HRTableFieldTest, RegistrationAsksTheWageRightAndUnloadRemovesTheFiveNames)
{
    struct TCase {
        const char* Who;
        bool Right;
        bool WagesShown;
    };
    const TCase cases[] = { { "without the right", false, false }, { "with the right", true, true }, { "nobody signed in", false, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Who);
        HRTableField::UnRegister();
        SignIn(c.Right);
        if (QLatin1String(c.Who) == QLatin1String("nobody signed in"))
            TAppSession::SetCurrent(nullptr);
        HRTableField::Register();
        TGrid grid;
        const ICreateColumnsPtr creator = TCreateColumns_TableField_Catalog::New(QStringLiteral("Employee"), QStringLiteral("Employee"));
        ASSERT_TRUE(creator);
        creator->Apply(grid.View);
        EXPECT_EQ(grid.Added("Employee").contains("WAGES"), c.WagesShown);
        if (c.WagesShown) {
            const int wages = grid.Model.ColumnOf(QStringLiteral("Employee.Wages"));
            EXPECT_EQ(grid.Model.Value(0, wages).AsCurrency(), Currency::FromUnits(4200));
            EXPECT_FALSE(grid.Model.Column(wages).Visible);
        }
        // The other tables keep every field whoever asks.
        TGrid wageTypes;
        TCreateColumns_TableField_Catalog::New(QStringLiteral("Wages"), QStringLiteral("Wages"))->Apply(wageTypes.View);
        EXPECT_FALSE(wageTypes.Added("Wages").isEmpty());
    }

    // Registering again without unloading is refused: the names are the package's.
    EXPECT_THROW(HRTableField::Register(), EDuplicateKey);
    HRTableField::UnRegister();
    TCreateColumns_TableField_Catalog::Register({ QStringLiteral("Other") },
        { std::make_shared<TCreateColumns_TableField>(QStringLiteral("HR_BRANCH"), QStringLiteral("Branch"), QStringLiteral("Code")) });
    for (const QString& name : HRTableField::Names())
        EXPECT_EQ(TCreateColumns_TableField_Catalog::New(name, name), nullptr) << name.toStdString();
    TCreateColumns_TableField_Catalog::UnRegister({ QStringLiteral("Other") });
    HRTableField::Register();
}

} // namespace
