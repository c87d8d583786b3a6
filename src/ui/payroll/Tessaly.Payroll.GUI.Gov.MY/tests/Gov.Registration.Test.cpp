// The plug-in's forms as the program reaches them: the names file holds the
// program's list of the plug-in, entry for entry and in order, and every ID
// the plug-in serves makes its form through the program's routing, which
// loads the plug-in on the first request.

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include "Form.Factory.h"
#include "Gov.Forms.Fixture.h"
#include "Host.Names.h"
#include "Package.h"

namespace {
struct TGovName {
    QString Id;
    QString Class; // empty: not served yet
};

const std::vector<TGovName>& GovNames()
{
    static const std::vector<TGovName> names {
#define TESSALY_NAME(id, cls) { QStringLiteral(id), QStringLiteral(#cls) },
#define TESSALY_NAME_UNSERVED(id) { QStringLiteral(id), QString() },
#include "Payroll.GUI.Gov.MY.Names.inc"
#undef TESSALY_NAME_UNSERVED
#undef TESSALY_NAME
    };
    return names;
}

std::vector<QString> GovProgramList()
{
    for (const TScreenNameList& l : ScreenNameLists())
        if (l.PackageFileName == QLatin1String("Tessaly.Payroll.GUI.Gov.MY.bpl") && l.Kind == PackageKind::Form)
            return l.Names;
    return {};
}
} // namespace

TEST_F(GovForms, TheProgramListsTheHundredAndTwentySevenFormsInTheNamesFilesOrder)
{
    const std::vector<QString> program = GovProgramList();
    ASSERT_EQ(program.size(), 127u);
    ASSERT_EQ(GovNames().size(), program.size());
    for (size_t i = 0; i < program.size(); ++i)
        EXPECT_EQ(GovNames()[i].Id, program[i]) << i;
    // The Affin Bank EIS form is PHBBMY in its ID; the EPF, SOCSO and CP39
    // ones PHBMMY. UOB has no CP39 form.
    const auto has = [&](const char* id) { return std::find(program.begin(), program.end(), QLatin1String(id)) != program.end(); };
    EXPECT_TRUE(has("EIS.Lampiran1.PHBBMY.WF"));
    EXPECT_FALSE(has("EIS.Lampiran1.PHBMMY.WF"));
    for (const char* id : { "EPF.BorangA.PHBMMY.WF", "SOCSO.Borang8A.PHBMMY.WF", "Tax.BorangCP39.PHBMMY.WF", "EPF.BorangA.UOVBMY.WF",
             "SOCSO.Borang8A.UOVBMY.WF" })
        EXPECT_TRUE(has(id)) << id;
    EXPECT_FALSE(has("Tax.BorangCP39.UOVBMY.WF"));
}

TEST_F(GovForms, EveryServedIdMakesItsFormThroughTheProgram)
{
    int served = 0;
    for (const TGovName& n : GovNames()) {
        if (n.Class.isEmpty())
            continue;
        ++served;
        SCOPED_TRACE(n.Id.toStdString());
        std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(n.Id, nullptr));
        ASSERT_TRUE(form);
        EXPECT_EQ(QString::fromLatin1(form->metaObject()->className()), n.Class);
        EXPECT_FALSE(form->windowTitle().isEmpty());
    }
    // The EPF and SOCSO returns: 3 + 12 and 5 + 12 forms with the two
    // schedules; EIS Lampiran 1 with its 13 dialogs, EIS Borang 2, the EIS
    // schedule, the joint return's three forms, HRDF's three, PTPTN's,
    // Tabung Haji's and zakat's two each; the PCB schedule; CP39's three
    // and its eleven banks', CP39A's two, CP8's three, CP8D's five, the
    // notifications' nine, CP38's two pages, EA's and EC's fourteen
    // (parameter, data and editor forms each, seven year entry forms and
    // the EA detail); Lampiran 2's two, e-Data Praisi's five, Lampiran B's
    // two, PCB 2(II)'s two and the tax receipts.
    EXPECT_EQ(served, 36 + 15 + 1 + 1 + 3 + 3 + 6 + 1 + 5 + 11 + 3 + 5 + 9 + 2 + 14 + 2 + 5 + 2 + 2 + 1);
}
