// The package's names as the program reaches them: the program's table
// gives it the twenty-two leave forms and seven parameter providers in the
// package's order; every form the package has is made through the program
// with its class, the others are not served; each provider hands a print
// the code of what the screen shows.

#include "Leave.UI.Fixture.h"

#include <QtWidgets/QWidget>

#include "Form.Factory.h"
#include "Host.Names.h"
#include "Package.h"
#include "Report.FormSet.Screens.h"

namespace {
const QString kLeaveUIPackage = QStringLiteral("Tessaly.Leave.UI.bpl");

struct TLeaveUIName {
    QString Id;
    QString Class; // empty: not served by this build
};

const std::vector<TLeaveUIName>& LeaveUIForms()
{
    static const std::vector<TLeaveUIName> names {
#define TESSALY_NAME(id, cls) { QStringLiteral(id), QStringLiteral(#cls) },
#define TESSALY_NAME_UNSERVED(id) { QStringLiteral(id), QString() },
#include "Leave.GUI.Names.inc"
#undef TESSALY_NAME_UNSERVED
#undef TESSALY_NAME
    };
    return names;
}

std::vector<QString> LeaveUIProgramList(const QString& kind)
{
    for (const TScreenNameList& l : ScreenNameLists())
        if (l.PackageFileName == kLeaveUIPackage && l.Kind == kind)
            return l.Names;
    return {};
}
} // namespace

TEST_F(LeaveScreens, TheProgramGivesThePackageItsFormsAndProvidersInOrder)
{
    const std::vector<QString> forms = LeaveUIProgramList(PackageKind::Form);
    const std::vector<QString> expected { "LV.LeaveGroup.Browse", "LV.LeaveGroup.Entry", "LV.LeaveType.Browse", "LV.LeaveType.Entry",
        "LV.Calendar.Browse", "LV.Calendar.Entry", "Leave.Application.Batch.Form", "Leave.Application.Employee", "Leave.Entitle.Form",
        "Leave.Application.PF", "Leave.Application.DF", "Leave.Attendance.PF", "Leave.Attendance.DF", "Leave.Balance.PF", "Leave.Balance.DF",
        "Leave.Yearly.PF", "Leave.Yearly.DF", "Leave.Application.New.Form", "Form.Leave.Entitlement.Processor", "Leave.Open.Form",
        "Leave.Welcome.Form", "Leave.Application.Inquiry.Form" };
    EXPECT_EQ(forms, expected);
    ASSERT_EQ(LeaveUIForms().size(), forms.size());
    for (size_t i = 0; i < forms.size(); ++i)
        EXPECT_EQ(LeaveUIForms()[i].Id, forms[i]) << i;
    EXPECT_EQ(LeaveUIProgramList(PackageKind::ParamsProvider),
        (std::vector<QString> { "LV.LeaveGroup.Browse.Params.Report", "LV.LeaveGroup.Entry.Params.Report", "LV.LeaveType.Browse.Params.Report",
            "LV.LeaveType.Entry.Params.Report", "LV.Calendar.Browse.Params.Report", "LV.Calendar.Entry.Params.Report",
            "LV.Calendar.Entry.Params.Form" }));
}

TEST_F(LeaveScreens, EveryFormThePackageHasIsMadeThroughTheProgram)
{
    QStringList served;
    for (const TLeaveUIName& n : LeaveUIForms()) {
        SCOPED_TRACE(n.Id.toStdString());
        EXPECT_EQ(TFormFactoryCatalog::PackageOf(n.Id), kLeaveUIPackage);
        EXPECT_EQ(TFormFactoryCatalog::IsServed(n.Id), !n.Class.isEmpty());
        std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(n.Id, nullptr));
        if (n.Class.isEmpty()) {
            EXPECT_FALSE(form);
            continue;
        }
        served << n.Id;
        ASSERT_TRUE(form);
        EXPECT_EQ(QLatin1String(form->metaObject()->className()), n.Class);
        EXPECT_EQ(TIDComponent::IDOf(form.get()), n.Id);
    }
    EXPECT_EQ(served.size(), 22); // every leave form
    QStringList listed = TFormFactoryCatalog::FormList(kLeaveUIPackage);
    listed.sort();
    served.sort();
    EXPECT_EQ(listed, served);
}

TEST_F(LeaveScreens, EachProviderHandsThePrintTheCodeShown)
{
    ASSERT_TRUE(TFormFactoryCatalog::IsServed(QStringLiteral("LV.LeaveType.Browse"))); // the package is loaded
    TReportParamsContext selection;
    selection.Codes = QStringList { "AL", "MC" };
    for (const QString& name : LeaveUIProgramList(PackageKind::ParamsProvider)) {
        SCOPED_TRACE(name.toStdString());
        const auto params = TReportParamsProviders::Params(name, selection);
        if (name.endsWith(QLatin1String(".Browse.Params.Report"))) {
            ASSERT_TRUE(Supports<IValueList>(params->Get(QStringLiteral("Code"))));
            EXPECT_EQ(params->AsString(QStringLiteral("Code")), "AL,MC");
        } else {
            // The entry's and the calendar's form values come from the
            // record and form shown: none here.
            EXPECT_FALSE(params->Contains(QStringLiteral("Year")));
            EXPECT_FALSE(params->Contains(QStringLiteral("Calendar")));
        }
    }
}
